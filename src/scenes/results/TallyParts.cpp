/*
 * Holds the pieces that Tally moves about: a counter, a stack that gives up its coins one by one,
 * and a can whose fuel is revealed by a clip.
 */
#include "scenes/results/TallyParts.hpp"

#include "core/FontNames.hpp"
#include "platform/display/Image.hpp"

namespace crag {
namespace {

constexpr Vec2 canSize{75, 100};

}  // namespace

Ref<Node> addLargeCan(Group& parent, Art& art, Vec2 position) {
    return parent.add<Image>({.position = position, .size = canSize}, art.frame("fuel", "gas_canCartoonLarge"));
}

Counter::Counter(Stage& stage, int count) : Group(stage), count_(count) {
    add<Text>({}, "X", TextStyle{font::system, 54});
    number_ =
        add<Text>({.position = {40, -6}, .anchor = anchor::left}, std::to_string(count), TextStyle{font::system, 72});
}

CoinStack::CoinStack(Stage& stage, Art& art, Random& random) : Group(stage) {
    constexpr int columnHeight = coinsPerLevel / 2;
    constexpr float coinThickness = 5;
    for (const float x : {-25.0f, 25.0f}) {
        for (int row = 0; row < columnHeight; ++row) {
            // With 15 rows, y runs from 35 for the first coin up to -35 for the last, so the end
            // of the list is the top of the right column.
            const Vec2 place{x + random.between(-3, 3), (columnHeight / 2 - row) * coinThickness};
            coins_.push_back(add<Image>({.position = place}, art.frame("spinningCoin", "sideCoin")));
        }
    }
}

void CoinStack::throwCoin(Scope& scope, Vec2 target, Millis time) {
    if (coins_.empty()) return;
    // The target is given in the parent's coordinates, while the coin moves in the stack's. It
    // leaves the list at once, so that the next throw takes another coin even while this one
    // flies.
    scope.tween(*coins_.back(), {.time = time, .position = target - position(), .alpha = 0});
    coins_.pop_back();
}

FillingCan::FillingCan(Stage& stage, Art& art) : Group(stage), fuel_(add<Group>({})) {
    addLargeCan(*fuel_, art, {});
    add<Image>({.size = canSize}, art.frame("fuel", "gas_canCartoonMask"));
    setLevel(0);
}

void FillingCan::fill(Scope& scope, float from, float to, Millis time) {
    // An earlier filling would go on setting its own level in between.
    filling_.cancel();
    setLevel(from);
    filling_ = scope.animate(time, [this, from, to](float progress) { setLevel(std::lerp(from, to, progress)); });
}

void FillingCan::setLevel(float level) {
    const float depth = level * canSize.y;
    // The clip is measured up from the can's bottom edge: level 0.3 gives a depth of 30 and shows
    // y from 20 to 50.
    fuel_->setClip({-canSize.x / 2, canSize.y / 2 - depth, canSize.x, depth});
}

}  // namespace crag
