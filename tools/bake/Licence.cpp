#include "bake/Licence.hpp"

#include <fstream>
#include <stdexcept>

namespace crag::bake {

void copyLicence(const std::string& package, const std::filesystem::path& file,
                 const std::vector<std::filesystem::path>& referredTexts) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    const auto append = [&](const std::filesystem::path& text) {
        // Inserting a stream buffer that yields no characters sets the fail bit, so a missing or
        // empty text throws too.
        if (!(out << std::ifstream(text).rdbuf())) throw std::runtime_error("cannot copy " + text.string());
    };
    append("/usr/share/doc/" + package + "/copyright");
    for (const auto& text : referredTexts) append(text);
}

}  // namespace crag::bake
