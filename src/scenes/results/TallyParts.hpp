// What stands on the stage while a timed run is counted.
#pragma once

#include <vector>

#include "core/Game.hpp"
#include "platform/display/Text.hpp"

namespace crag {

inline constexpr int coinsPerLevel = 30;
inline constexpr int coinsPerCan = 10;

Ref<Node> addLargeCan(Group& parent, Art& art, Vec2 position);

/// How many of a thing are still to be counted. The thing's picture belongs at `iconPlace`.
class Counter final : public Group {
public:
    static constexpr Vec2 iconPlace{-85, 0};

    Counter(Stage& stage, int count);

    void countDown() { number_->setText(std::to_string(--count_)); }
    void dropAway(Scope& scope) { scope.tween(*this, {.time = 500ms, .y = y() + 100, .alpha = 0}); }

private:
    int count_;
    Ref<Text> number_;
};

/// A level's coins seen edge-on, in two columns.
class CoinStack final : public Group {
public:
    CoinStack(Stage& stage, Art& art, Random& random);

    /// Sends the latest coin, if any is left, to a point of the stack's parent, where it vanishes.
    void throwCoin(Scope& scope, Vec2 target, Millis time);

private:
    std::vector<Ref<Node>> coins_;
};

/// The outline of a can, which fills from the bottom.
class FillingCan final : public Group {
public:
    FillingCan(Stage& stage, Art& art);

    /// Both levels are shares of the can's height.
    void fill(Scope& scope, float from, float to, Millis time);

private:
    void setLevel(float level);

    Ref<Group> fuel_;
    Handle filling_;
};

}  // namespace crag
