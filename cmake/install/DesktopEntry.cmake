# Run by `cmake --install`, once the prefix is known: writes the desktop entry with the program's full path, so that a
# desktop starts the game whether or not the program's folder is on its PATH (~/.local/bin is not, until the next login
# after it first exists, and a prefix such as /opt/crag-runner never is).
#
# Set before: entry_template, entry_bindir (relative to the prefix, or absolute), entry_datadir (the same), entry_scratch.

foreach(folder bindir datadir)
    if(IS_ABSOLUTE "${entry_${folder}}")
        set(${folder} "${entry_${folder}}")
    else()
        set(${folder} "${CMAKE_INSTALL_PREFIX}/${entry_${folder}}")
    endif()
endforeach()
set(program "${bindir}/crag-runner")

# Both keys are strings, in which a backslash is written twice. Exec's words are split at spaces, its % starts a field
# code, and a word with a space or a reserved character is quoted, with ", `, $ and \ escaped inside the quotes.
string(REPLACE "\\" "\\\\" try_exec "${program}")
string(REPLACE "%" "%%" exec "${program}")
if(exec MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
    string(REPLACE "\\" "\\\\" exec "\"${exec}\"")
endif()

configure_file("${entry_template}" "${entry_scratch}/crag-runner.desktop" @ONLY)
file(INSTALL "${entry_scratch}/crag-runner.desktop" DESTINATION "${datadir}/applications")
