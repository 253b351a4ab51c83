/*
 * Makes one job for each font, which copies the bold face and the licence from the installed
 * package into the resources. Nothing is copied until a job runs.
 */
#include "bake/Fonts.hpp"

#include "bake/Licence.hpp"

namespace crag::bake {
namespace {

namespace fs = std::filesystem;

struct Font {
    std::string family;
    std::string package;                 ///< Debian's name for it, without "fonts-".
    std::vector<fs::path> licenceTexts;  ///< Those that the package's copyright file only refers to.
};

void copyFont(const Font& font, const fs::path& folder) {
    fs::create_directories(folder);
    const auto file = font.family + "-Bold.ttf";
    // Replaces an earlier copy, so that baking again works. A font that is not installed throws,
    // which fails this job alone.
    fs::copy_file(fs::path("/usr/share/fonts/truetype") / font.package / file, folder / file,
                  fs::copy_options::overwrite_existing);

    copyLicence("fonts-" + font.package, folder / (font.family + "-LICENSE.txt"), font.licenceTexts);
}

}  // namespace

std::vector<Job> fontJobs(const Folders& folders) {
    const fs::path apache = "/usr/share/common-licenses/Apache-2.0";
    const Font fonts[] = {
        {"Play", "play", {apache}},
        {"CabinSketch", "cabinsketch"},
        {"OpenSans", "open-sans", {apache}},
        {"DSEG7ClassicMini", "dseg"},
    };
    std::vector<Job> jobs;
    for (const Font& font : fonts) {
        // Captures copies, since the jobs run after this function's locals are gone.
        jobs.push_back({"fonts/" + font.family, [=] { copyFont(font, folders.resources / "fonts"); }});
    }
    return jobs;
}

}  // namespace crag::bake
