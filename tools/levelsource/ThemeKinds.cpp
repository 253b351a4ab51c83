/*
 * Builds the lists of kinds that a theme gives to a map: ground tiles with near scenery, and far
 * decoration. groundTile() makes the basic entry, sceneryTile() changes it for scenery, and the
 * two public functions collect the results. The ground tiles have the same names in both themes
 * and only their images differ, so the code that lays terrain need not care about the theme. That
 * code puts the names together from parts, so a kind renamed here must be renamed there as well.
 */
#include <cctype>

#include "levelsource/Kind.hpp"

namespace crag::levelsource {
namespace {

const Properties noBody{{"hasPhysics", "false"}};

// A name without a size is a drawing of one cell, which is why most ground tiles below give only
// their name.
struct Drawing {
    std::string name;
    Size size = {cellSize, cellSize};
};

std::string imageName(Theme theme, const std::string& drawing) {
    return (theme == Theme::grass ? "meadow_" : "dune_") + drawing;
}

// The kind's name leaves the theme out and the image's name holds it: "t" in the grass theme is
// the kind t with the image meadow_t.
Kind groundTile(Theme theme, const Drawing& drawing) {
    const std::string image = imageName(theme, drawing.name);
    return {drawing.name,
            drawing.size,
            {{"category", "genericBuilder"}, {"fileName", "ground"}, {"imageName", image}},
            {.image = "ground/" + image, .whole = true}};
}

// The capitals are needed for image names such as decorTuft. Tuft, Flowers, Mushrooms, Bones and
// Skull are strewn by scatterScenery(), which needs them no wider than a cell.
std::vector<Drawing> sceneryDrawings(Theme theme) {
    if (theme == Theme::grass) {
        return {{"Tuft", {60, 30}},      {"Rock", {80, 40}},  {"Fence", {100, 50}}, {"Arrow", {70, 80}},
                {"Tree", {200, 200}},    {"Fir", {150, 200}}, {"Bush", {100, 50}},  {"Flowers", {70, 45}},
                {"Mushrooms", {50, 32}}, {"Stump", {70, 40}}};
    }
    return {{"Tuft", {60, 30}},   {"Rock", {80, 40}},    {"Fence", {100, 55}}, {"Arrow", {70, 80}},
            {"Tree", {170, 150}}, {"Cactus", {80, 120}}, {"Wreck", {150, 60}}, {"Bones", {100, 50}},
            {"Skull", {60, 40}},  {"Tyres", {80, 45}}};
}

Kind sceneryTile(Theme theme, const Drawing& drawing) {
    Kind kind = groundTile(theme, {"decor" + drawing.name, drawing.size}).with(noBody);
    // Only the kind is renamed, as the image is already set: Fir becomes fir with the image
    // meadow_decorFir, and Arrow becomes signpost with an image that still ends in decorArrow.
    kind.name = drawing.name == "Arrow" ? "signpost" : drawing.name;
    kind.name[0] = static_cast<char>(std::tolower(kind.name[0]));
    return kind;
}

/// Two pieces of scenery, which the composite builder draws in front of the vehicle.
Kind thicket(Theme theme) {
    const bool grass = theme == Theme::grass;
    // The layers name images while the parts name kinds, so the two choices must agree: decorBush
    // goes with bush, and decorBones with bones.
    const std::string main = imageName(theme, grass ? "decorBush" : "decorBones");
    return {.name = "thicket",
            .size = {100, 50},
            .properties = {{"category", "doubleBuilder"},
                           {"type", "thicket"},
                           {"layer1", main},
                           {"layer2", imageName(theme, "decorTuft")}},
            .preview = {.image = "ground/" + main, .whole = true},
            .parts = {grass ? "bush" : "bones", "tuft"}};
}

}  // namespace

std::vector<Kind> groundKinds(Theme theme) {
    std::vector<Kind> kinds;
    const auto add = [&](const std::vector<Drawing>& drawings, const Properties& properties = {}) {
        for (const Drawing& drawing : drawings) kinds.push_back(groundTile(theme, drawing).with(properties));
    };
    // There is a tile for every set of open sides, its letters in the order t, r, b, l. Together
    // with inner, for no open side, they cover whatever openSides() can return.
    add({{"t"}, {"t2"}, {"t3"}, {"r"}, {"b"}, {"l"}, {"tr"}, {"tb"}, {"tl"}, {"rb"}, {"rl"}, {"bl"}});
    add({{"trb"}, {"trl"}, {"tbl"}, {"rbl"}, {"trbl"}, {"inner"}, {"inner2"}, {"inner3"}, {"ceiling45"}});
    // The width must be the run that the angle stands for, since put() works out the covered cells
    // from it: 400 for slope14 makes four cells, over which it rises by one.
    add({{"slope45"}, {"slope27", {200, 100}}, {"slope14", {400, 100}}});
    add({{"foot45"}, {"foot27", {200, 100}}, {"foot14", {400, 100}}});
    // The b stands for ground that is open at the bottom. layFoot() asks for no other open side.
    add({{"foot45b"}, {"foot27b", {200, 100}}, {"foot14b", {400, 100}}});
    add({{"mud"}, {"mudEnd"}}, {{"terrainType", "mud"}});
    add({{"waterBed"}, {"waterEnd"}}, {{"terrainType", "water"}});
    add({{"cave"}}, noBody);
    // The game draws every tile a unit larger, and what is translucent must not overlap.
    add({{"horizon", {1199, 379}}}, {{"hasPhysics", "false"}, {"specialLayer", "underLay"}});
    add({{"cloud", {200, 100}}, {"cloud2", {200, 100}}}, {{"hasPhysics", "false"}, {"specialLayer", "parallax1"}});
    for (const Drawing& drawing : sceneryDrawings(theme)) kinds.push_back(sceneryTile(theme, drawing));
    // Its parts are bush or bones, and tuft, which the loop above has added under just these
    // names.
    kinds.push_back(thicket(theme));
    return kinds;
}

std::vector<Kind> decorationKinds(Theme theme) {
    std::vector<Kind> kinds;
    // Several calls may share one type, as the trees do; each kind takes its name from its frame.
    const auto add = [&](const std::string& type, const std::string& sheet, const std::vector<Drawing>& frames) {
        for (const auto& [frame, size] : frames) {
            Kind kind =
                sheetTile(sheet, frame, size).with(noBody).with({{"parallaxOK", "true"}, {"decorationType", type}});
            // Without the prefix, names such as bush and cloud2 would clash with those of
            // groundKinds().
            kind.name = "far_" + frame;
            kinds.push_back(kind);
        }
    };
    if (theme == Theme::grass) {
        add("grass", "trees", {{"grass1", {23, 39}}, {"grass2", {36, 21}}, {"grass3", {72, 19}}, {"grass4", {67, 25}}});
        add("bush", "trees", {{"bush", {102, 50}}, {"bush2", {126, 63}}});
        add("tree", "trees", {{"tree1", {137, 175}}, {"tree2", {172, 163}}, {"tree3", {155, 193}}});
        add("tree", "trees", {{"tree4", {108, 125}}, {"tree5", {188, 175}}});
    } else {
        add("deadTree", "deadTree", {{"deadTree", {169, 150}}, {"deadTree2", {140, 138}}});
        add("deadTree", "deadTree", {{"deadTree3", {136, 144}}, {"deadTree4", {119, 138}}});
        add("desertFern", "cactus", {{"fern", {103, 50}}, {"fern2", {92, 45}}});
        add("desertTank", "cactus", {{"tank", {424, 150}}, {"tank2", {264, 138}}});
    }
    // These stand outside the branches because both themes share the same clouds.
    add("cloud", "clouds", {{"cloud1", {101, 55}}, {"cloud2", {37, 35}}, {"cloud3", {107, 63}}});
    add("cloud", "clouds", {{"cloud4", {98, 65}}, {"cloud5", {115, 75}}, {"cloud6", {108, 73}}});
    return kinds;
}

}  // namespace crag::levelsource
