/*
 * Writes the credits from a fixed table into the scrolling content, top to bottom. A single pen
 * position is shared by the lines, so the order of the calls is the order on the page, and each
 * call moves the pen on for the next one. Addresses are written like other lines and then given a
 * tap handler.
 */
#include "scenes/menu/Credits.hpp"

#include <utility>
#include <vector>

#include "ui/Lettering.hpp"

namespace crag {
namespace {

struct Credit {
    std::string name;
    std::string address;
};

struct Section {
    std::string title;
    std::vector<Credit> credits;
};

std::vector<Section> sections() {
    return {
        {"Sound Effects",
         {{"Played through OpenAL Soft", "https://openal-soft.org"},
          {"Read with libsndfile", "https://libsndfile.github.io/libsndfile"},
          {"Compressed with Ogg Vorbis", "https://xiph.org/vorbis"}}},
        {"Music", {{"FluidSynth, with Frank Wen's sound font", "https://www.fluidsynth.org"}}},
        {"Graphics",
         {{"Drawings rendered with librsvg", "https://gitlab.gnome.org/GNOME/librsvg"},
          {"The Play, Cabin Sketch and Open Sans typefaces", "https://github.com/google/fonts"},
          {"The DSEG typeface by keshikan", "https://www.keshikan.net/fonts-e.html"},
          {"Type set with FreeType, by The FreeType Project", "https://freetype.org"},
          {"Pictures read and written with libpng", "https://www.libpng.org/pub/png/libpng.html"}}},
        {"Tools",
         {{"Simple DirectMedia Layer", "https://www.libsdl.org"},
          {"Box2D", "https://box2d.org"},
          {"JSON for Modern C++", "https://github.com/nlohmann/json"},
          {"libcurl", "https://curl.se/libcurl"},
          {"{fmt}", "https://fmt.dev"},
          {"CLI11", "https://github.com/CLIUtils/CLI11"},
          {"Tiled", "https://www.mapeditor.org"},
          {"CMake", "https://cmake.org"}}},
        {"Promo Video", {{"None yet; the title picture is painted with cairo", "https://www.cairographics.org"}}},
    };
}

constexpr Color linkColor{0, 1, 0.4f};

}  // namespace

/// The steps between lines run from the foot of one line to the foot of the next, as type is set, so that a large
/// title keeps clear of the smaller line below it. The first title's middle stands at 70.
Credits::Credits(const PageSetup& setup) : ScrollingPage(setup, "Credits", 20) {
    Vec2 pen{screen().center().x, 70};
    bool first = true;
    // Places the line's foot at the pen, then moves the pen by the step to the next foot. The line
    // is returned so that an address can be made tappable.
    const auto write = [&](const std::string& text, float size, Color color, float advance) {
        const auto line =
            addLabel(scrollView().content(), {.position = pen, .anchor = anchor::bottom, .tint = color}, text, size);
        // Runs for the first line alone, as its height is known only once it is made: if that is
        // 60, the foot moves from 70 to 100 and the next line's foot lands at 140.
        if (std::exchange(first, false)) line->setY(pen.y += line->height() / 2);
        pen.y += advance;
        return line;
    };

    for (const Section& section : sections()) {
        write(section.title, 48, color::yellow, 40);
        for (const Credit& credit : section.credits) {
            write(credit.name, 32, color::white, 40);
            const auto link = write(credit.address, 24, linkColor, 50);
            // The address is copied into the handler because the table from sections() is gone
            // once the loop ends.
            scope().listen(link->tapped, [this, address = credit.address] { game().engine.system.openUrl(address); });
        }
        // Comes on top of the last address's step of 50, so the next title's foot is 110 below
        // that address.
        pen.y += 60;
    }
}

}  // namespace crag
