// Every sheet that is shipped, with the frames that the game takes from it by name or by number.
#pragma once

#include <string>
#include <vector>

namespace crag {

/// Frames in a row. In `name`, {0} counts up from 0, {1} up from 1, and {2} down to 1.
struct FrameRun {
    // The number of the run's first frame. Numbers start at 1, and the frame `step` places into
    // the run has the number first + step. In cart/cart the four frames of "Tire_Frame-{1}" begin
    // at 5, so they are 5 to 8, and xCartFull follows at 9.
    int first;
    // A fmt pattern, filled in anew for each frame of the run; {0:04} pads to four digits. With a
    // count of 12, "_{0:04}_Frame-{2}" runs from "_0000_Frame-12" to "_0011_Frame-1". A name
    // without a placeholder suits only a run of one, as further frames would get the same name.
    std::string name;
    // The untrimmed size, in pixels of the base picture and not of its twin; one size holds for
    // the whole run.
    int width;
    int height;
    int count = 1;
};

// The entries below are plain brace lists, so a field inserted in the middle would shift their
// values.
struct ShippedSheet {
    // The last part must be unique among the sheets, because the description is looked up by it
    // alone: "cart/cart" means images/cart/cart.png, but scripts/imageScripts/cart.json.
    std::string image;  ///< Under images/, without the ending.
    // Counts the frames in no run as well: cart/bulletHoles has 6, though just numbers 1 and 6 are
    // listed. The numbers in the sheet's index must be exactly 1 to this count.
    std::size_t frameCount;
    // Gaps are allowed, as in cannon/cannon, which has no entry for 3.
    std::vector<FrameRun> runs;
    // Whether an "@2x" picture of twice the width and height lies beside the base one; when false
    // there must be none. As a twin may not exceed 2048 on a side either, a sheet that has one is
    // limited to 1024.
    bool twin = true;
};

// clang-format off
inline std::vector<ShippedSheet> sheetCatalogue() {
    constexpr bool noTwin = false;
    // Shared by the three blaze sheets: blaze0000 is number 1 and blaze0031 number 32.
    const std::vector<FrameRun> blaze{{1, "blaze{0:04}", 64, 64, 32}};
    // Shared by trees and decorations, two pictures of 11 frames each with one layout. Numbers 5
    // to 7, 9 and 10 are not listed.
    const std::vector<FrameRun> trees{{1, "bush", 102, 50}, {2, "bush2", 126, 63}, {3, "grass1", 23, 39},
        {4, "grass2", 36, 21}, {8, "tree2", 172, 163}, {11, "tree5", 188, 175}};
    // Numbers follow the sorted names, so a frame added to a sheet moves up those that sort after
    // it, and their `first` must change too. A run's end can be checked by hand: in cannon/rockets
    // the run at 2 has 16 frames and ends at 17, normalRocket is 18, and the run at 20 ends at 35,
    // the sheet's frame count.
    return {
        {"cart/cart", 9, {{1, "Frame-{1}", 121, 60, 4}, {5, "Tire_Frame-{1}", 38, 38, 4}, {9, "xCartFull", 123, 100}}},
        {"humvee/humvee", 9, {{1, "Frame-{1}", 110, 46, 4}, {5, "Tire_Frame-{1}", 38, 38, 4}, {9, "xCartFull", 120, 92}}},
        {"cart/carExplosion1", 64, {{1, "car{0:04}", 256, 256, 64}}, noTwin},
        {"cart/carExplosion2", 64, {{1, "cartExplosion{0:04}", 256, 256, 64}}, noTwin},
        {"cart/carExplosion3", 64, {{1, "explosion{0:04}", 256, 256, 64}}, noTwin},
        {"cart/bulletHoles", 6, {{1, "Asset 1", 23, 24}, {6, "Asset 6", 22, 23}}},
        {"mudTire/mudTire", 9, {{1, "tireMud_0000_Layer-1", 179, 52}}},
        {"coinTire/coinTire", 12, {{12, "fuelPickup_0011_Layer-1", 52, 50}}},
        {"tireCoin/tireCoin", 12, {{1, "_{0:04}_Frame-{2}", 48, 48, 12}}},

        {"special/checkeredFlag", 20, {{1, "FlagOnPole_{0:04}_Layer-{2}", 66, 100, 20}}},
        {"checkeredFlag/brokenCheckeredFlag", 44, {{1, "burntFlag_0000_Frame-12", 66, 94},
            {12, "burntFlag_0011_Frame-1", 67, 94}, {13, "smoke{0:04}", 32, 64, 32}}},
        {"custom/custom", 5, {{1, "lift", 200, 25}, {2, "plank", 200, 25}, {3, "ramp200x33", 200, 33},
            {4, "ramp200x66", 200, 66}, {5, "ramp200x100", 200, 100}}},
        {"fuel/fuel", 18, {{1, "fuelGauge_{0:04}_{0}", 142, 132, 4}, {5, "gas_canCartoon", 47, 61},
            {6, "gas_canCartoonLarge", 78, 103}, {7, "gas_canCartoonMask", 78, 103}, {9, "gasGuageNeedle", 38, 9},
            {10, "gasSymbol", 93, 27}, {11, "largeFuelGuage", 112, 112}, {12, "smallFuelCan", 18, 23},
            {13, "smallFuelGhost", 17, 23}, {14, "smallFuelGuage", 77, 77}, {15, "speedoGuage", 112, 112},
            {17, "timedFuelGuage", 141, 132}, {18, "timedFuelGuageGreen", 141, 132}}},
        {"spinningCoin/spinningCoin", 13, {{1, "sideCoin", 36, 7}, {13, "spinningCoin_0011_Layer-1", 36, 35}}},
        {"fastForward/fastForward", 4, {{1, "fastForward_{0:04}_Frame-{1}", 75, 75, 4}}},
        {"shrink/shrink", 10, {{1, "shrink_{0:04}_Frame-{1}", 75, 75, 10}}},
        {"shield/shield", 32, {{1, "shield{0:04}", 256, 256, 32}}, noTwin},
        {"vortex/vortex", 32, {{1, "vortex{0:04}", 128, 128, 32}}, noTwin},
        {"special/special", 3, {{1, "feather", 80, 40}, {3, "stopWatch", 76, 86}}},
        {"emp/empIcon", 32, {{1, "Untitled1_{0:04}_Frame-{2}", 64, 64, 32}}},
        {"emp/empDisable", 32, {{1, "empDisable{0:04}", 64, 64, 32}}},

        {"blaze/blaze1", 32, blaze},
        {"blaze/blaze2", 32, blaze},
        {"blaze/blaze4", 32, blaze},
        {"cannon/cannon", 9, {{1, "activityBase", 92, 46}, {2, "followBase", 92, 46}, {4, "guidedTurret", 33, 57},
            {5, "normalBase", 92, 46}, {6, "normalTurret", 33, 57}, {7, "poweredTurret", 33, 57},
            {8, "userNormal", 92, 97}, {9, "userPowered", 92, 97}}},
        {"cannon/rockets", 35, {{1, "guidedRocket", 21, 98}, {2, "guidedRocket_{0:04}_Frame-{2}", 21, 98, 16},
            {18, "normalRocket", 19, 67}, {19, "poweredRocket", 21, 98},
            {20, "poweredRocket_{0:04}_Frame-{2}", 21, 98, 16}}},
        {"minigun/minigun", 28, {{1, "base", 67, 36}, {2, "bullet", 6, 2}, {3, "bulletHole{0:04}", 32, 32, 10},
            {13, "mingun_{0:04}_Frame-{2}", 121, 44, 6}, {20, "muzzleFlash{0:04}", 64, 64, 8}}},
        {"smallExplosives/smallExplosives", 4, {{2, "grenadeCover", 34, 52}, {3, "grenadeReleased", 46, 71},
            {4, "pin", 24, 25}}},
        {"harpoon/harpoon", 7, {{2, "harpoon", 67, 9}, {3, "harpoonCannon", 82, 35}, {4, "harpoonCradle", 47, 63},
            {6, "harpoonMinimize", 47, 113}, {7, "links", 15, 37}}},
        {"largeExplosives/largeExplosives", 1, {{1, "newLevelBomb", 62, 164}}},
        {"rocketExplosion/rocketExplosion", 32, {{1, "rocketExplosion{0:04}", 256, 256, 32}}, noTwin},
        {"grenadeExplosion/grenadeExplosion1", 32, {{1, "Exp63{0:04}", 256, 256, 32}}, noTwin},
        {"grenadeExplosion/grenadeExplosion2", 32, {{1, "grenade{0:04}", 256, 256, 32}}, noTwin},
        {"grenadeExplosion/grenadeExplosion3", 32, {{1, "grenade{0:04}", 256, 256, 32}}, noTwin},

        {"grass/grass", 17, {{1, "grassFlat", 25, 25}, {3, "grassLeftCliff", 25, 25}, {4, "grassLeftEdge", 25, 25},
            {11, "grassRightCliff", 25, 25}, {12, "grassRightEdge", 25, 25}}},
        {"desert/desert", 24, {{1, "desertFlat", 25, 25}, {11, "desertLeftTransition", 25, 25}}},
        {"mud/mud", 20, {{16, "mudSolid", 25, 25}, {17, "mudVerticleTunnel", 25, 26}}},
        {"mudInside/mudInside", 16, {{1, "mudInsideBottom{1}", 25, 25, 4}, {13, "mudInsideTop{1}", 25, 25, 4}}},
        {"platforms/platforms", 9, {{4, "topFlatFloatingGrass", 100, 100}, {5, "topFlatGrass", 100, 100}}},
        {"backImage/backImage", 1, {{1, "arrow", 13, 16}}},
        {"bridge/bridge", 2, {{1, "block", 25, 10}, {2, "halfBlock", 13, 10}}},
        {"crusher/crusher", 3, {{1, "chain", 86, 14}, {2, "slab", 152, 89}, {3, "top", 128, 30}}},
        {"gondola/gondola", 8, {{2, "leftTower", 200, 190}, {3, "platform", 178, 161}, {4, "rightTower", 200, 190},
            {5, "topRoller", 69, 36}, {8, "topRoller4", 69, 36}}},
        {"trampoline/trampoline", 8, {{2, "trampolineMaterial_{0:04}_Frame-{2}", 200, 50, 7}}},
        {"obstacles/obstacles", 4, {{1, "boulder1", 38, 30}, {2, "boulder2", 33, 28}, {3, "boulder3", 35, 32}}},
        {"cactus/cactus", 8, {{5, "fern", 103, 50}, {6, "fern2", 92, 45}}},
        {"deadTree/deadTree", 4, {{1, "deadTree", 169, 150}, {2, "deadTree2", 140, 138}, {3, "deadTree3", 136, 144}}},
        {"trees/trees", 11, trees},
        {"decorations/decorations", 11, trees},
        {"clouds/clouds", 6, {{1, "cloud1", 101, 55}, {6, "cloud6", 108, 73}}},
        {"water/waterMain", 16, {{1, "waves_0000_5-copy-2", 100, 100}, {16, "waves_0015_Flat", 100, 100}}},
        {"waterLeftGrass/waterLeftGrass", 16, {{1, "wavesLeft_{0:04}_Frame-{2}", 100, 100, 16}}},
        {"waterLeftRight/waterLeftRight", 34, {{3, "wavesLeftBeforeLayerMerge_{0:04}_Frame-{2}", 100, 100, 16},
            {19, "wavesRightBeforeLayerMerge_{0:04}_Frame-{2}", 100, 100, 16}}},
        {"nightMode/nightMode", 17, {{1, "steelDrum", 61, 88}, {2, "steelDrum{0:04}", 85, 85, 16}}},
        {"themeEnd/themeEnd", 4, {{1, "20LevelsGold", 111, 50}, {2, "20LevelsSilver", 95, 53},
            {3, "40LevelsGold", 64, 105}, {4, "40LevelsSilver", 70, 109}}},
    };
}
// clang-format on

}  // namespace crag
