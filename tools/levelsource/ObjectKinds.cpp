/*
 * Holds the table of kinds that don't depend on the theme. Small helpers build each entry, and
 * chained calls to with and without then adjust its properties, where a later call overrides an
 * earlier one. objectKinds joins the families into one list, and objectKind looks up a name in it.
 * A kind's category also decides its object layer when the map is written, through isRebuilt in
 * MapJson.cpp.
 */
#include <algorithm>
#include <stdexcept>

#include "levelsource/Kind.hpp"

namespace crag::levelsource {
namespace {

const Properties mirrors{{"canFlip", "true"}, {"canRotate", "false"}};
const Properties rotates{{"canFlip", "false"}, {"canRotate", "true"}};
const Properties mayOverlap{{"collisionSafe", "true"}};

/// A kind whose builder knows what to draw.
Kind built(const std::string& name, const std::string& category, Size size, const Preview& preview) {
    // The category doubles as the type. Entries that need another type replace it using with, or
    // drop it using without. The footprint isn't given and so equals the size.
    return {name, size, {{"category", category}, {"type", category}}, preview};
}

/// A kind whose tile also names a frame, so that the design palette can show it.
Kind framed(const std::string& name, const std::string& category, Size size, const std::string& sheet,
            const std::string& frame) {
    // Sheet and folder share a name here: the sheet "special" has its picture under
    // "special/special".
    return built(name, category, size, {sheet + "/" + sheet, frame}).with({{"fileName", sheet}, {"frameIndex", frame}});
}

// Separates what a kind covers in the game from the size of its picture. Later calls to with copy
// the whole kind, so the footprint survives them.
Kind covering(Size footprint, Kind kind) {
    kind.footprint = footprint;
    return kind;
}

// The name "vehicle" is also what Compiler::checkVehicle counts. An entry without a frame, such as
// the flag, shows the first one of its sheet.
std::vector<Kind> goalsAndPickups() {
    return {
        built("vehicle", "player", {121, 61}, {"cart/cart", "xCartFull"}),
        built("flag", "checkeredFlag", {66, 100}, {"special/checkeredFlag"}),
        built("can", "fuelPickup", {47, 61}, {"fuel/fuel", "gas_canCartoon"}).with(mayOverlap),
        built("coin", "spinningCoin", {35, 35}, {"spinningCoin/spinningCoin", "spinningCoin_0011_Layer-1"}),
        built("bomb", "newLevelBomb", {120, 120}, {"largeExplosives/largeExplosives"}),
        built("endPlatform", "endLevel40", {300, 100}, {"desert/desert", "desertFlat"}),
    };
}

// Where the type is to be left out, without comes after built or framed, which set it.
std::vector<Kind> powerUps() {
    return {
        built("speedPad", "fastForward", {75, 75}, {"fastForward/fastForward"})
            .with({{"fileName", "fastForward"}, {"frameIndex", "1"}})
            .with(rotates)
            .with(mayOverlap)
            .without({"type"}),
        framed("feather", "feather", {80, 40}, "special", "feather")
            .with({{"canFlip", "false"}, {"canRotate", "false"}})
            .with(mayOverlap)
            .without({"type"}),
        framed("shrink", "shrink", {75, 75}, "shrink", "shrink_0003_Frame-4").with(mayOverlap),
        built("shield", "shield", {64, 64}, {"shield/shield"}).with({{"fileName", "shield"}}).with(mayOverlap),
        framed("stopwatch", "pause", {76, 86}, "special", "stopWatch").with(mayOverlap),
        framed("vortex", "vortex", {148, 131}, "vortex", "vortex0007").with(mayOverlap),
        built("emp", "emp", {128, 128}, {"emp/empIcon"})
            .with({{"fileName", "empIcon"}, {"imageDirectory", "emp"}})
            .with(mayOverlap),
    };
}

// A sheetTile is named after its frame, so a level source writes "ramp200x33" just as the sheet
// does. Ramps may be mirrored but not turned; the plank and the trampoline are the reverse. The
// trampoline states its 200 x 50 twice, as footprint and as actualWidth and actualHeight, and the
// two have to agree.
std::vector<Kind> pieces() {
    return {
        sheetTile("custom", "plank", {200, 25}).with(rotates).with({{"physicsDensity", "6"}}),
        sheetTile("custom", "ramp200x33", {200, 33}).with(mirrors),
        sheetTile("custom", "ramp200x66", {200, 66}).with(mirrors),
        sheetTile("custom", "ramp200x100", {200, 100}).with(mirrors),
        covering({200, 50}, framed("trampoline", "trampolineBuilder", {80, 40}, "trampoline", "trampoline"))
            .with({{"actualWidth", "200"}, {"actualHeight", "50"}, {"bounce", "5.5"}})
            .with({{"dragIndex", "trampolineMaterial_0000_Frame-7"}})
            .with(rotates),
        framed("drum", "steelDrum", {61, 88}, "nightMode", "steelDrum"),
    };
}

// For the rocks, with replaces the type by "rock", while the category stays "emitterBuilder". None
// of these categories is listed as lasting in isRebuilt, so as objects they go to the
// Objects_Gravity layer.
std::vector<Kind> mechanisms() {
    return {
        built("crusher", "crusher", {152, 89}, {"crusher/crusher", "slab"}),
        built("lift", "liftBuilder", {200, 25}, {"custom/custom", "lift"}),
        built("gondola", "gondola", {200, 190}, {"gondola/gondola", "leftTower"}),
        built("bridge", "bridge", {100, 30}, {"bridge/bridge", "block"}),
        built("rocks", "emitterBuilder", {100, 100}, {"obstacles/obstacles", "boulder1"})
            .with({{"type", "rock"}, {"fileName", "obstacles"}, {"imageDirectory", "obstacles"}})
            .with({{"object1", "boulder1"}, {"object2", "boulder2"}, {"object3", "boulder3"}})
            .with({{"maxNumber", "30"}, {"speed", "100"}}),
        built("harpoon", "harpoon", {47, 114}, {"harpoon/harpoon", "harpoonMinimize"}),
    };
}

// Property keys reach the map exactly as spelled here, so a respelled key changes the output.
std::vector<Kind> weapons() {
    return {
        built("cannon", "cannon", {92, 97}, {"cannon/cannon", "userNormal"})
            .with({{"fileName", "cannon"}, {"seperateDesignElement", "true"}}),
        built("minigun", "minigun", {67, 36}, {"minigun/minigun", "base"}),
        built("grenade", "grenade", {46, 71}, {"smallExplosives/smallExplosives", "grenadeReleased"}),
        built("fire", "blaze", {100, 100}, {"blaze/blaze1"}).with({{"recordWidth", "true"}}),
    };
}

// These categories are the lasting ones in isRebuilt, so such objects go to the Objects_NoGravity
// layer unless they are loose. A whole preview uses its image file directly, as in
// "images/decorations/sign.png". The sign's picture is 100 x 100, but it covers 350 x 350.
std::vector<Kind> signsAndZones() {
    return {
        covering({350, 350}, built("sign", "words", {100, 100}, {.image = "decorations/sign", .whole = true})),
        sheetTile("backImage", "arrow", {52, 62}).with(mirrors).with({{"hasPhysics", "false"}}),
        built("hazard", "hazard", {100, 100}, {.image = "custom/hazard", .whole = true})
            .with({{"recordWidth", "true"}, {"recordHeight", "true"}}),
        built("water", "waterMain", {100, 40}, {"water/waterMain"}),
    };
}

}  // namespace

const std::vector<Kind>& objectKinds() {
    // Built on the first call and kept until the program ends, so references to the list and its
    // kinds stay valid.
    static const auto kinds = [] {
        std::vector<Kind> all;
        for (const auto& family : {goalsAndPickups(), powerUps(), pieces(), mechanisms(), weapons(), signsAndZones()}) {
            all.insert(all.end(), family.begin(), family.end());
        }
        return all;
    }();
    return kinds;
}

const Kind& objectKind(const std::string& name) {
    const auto found = std::ranges::find(objectKinds(), name, &Kind::name);
    // An unknown name counts as an error in the program, not in a level source: it is no Fault, so
    // compileLevel adds no line number to it.
    if (found == objectKinds().end()) throw std::logic_error("no kind is named " + name);
    return *found;
}

}  // namespace crag::levelsource
