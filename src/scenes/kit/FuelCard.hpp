#pragma once

#include "content/Art.hpp"
#include "platform/display/Group.hpp"

namespace crag {

/// The card of a plain level: its number, a mark for each can, and a gauge whose needle starts at empty.
class FuelCard final : public Group {
public:
    static constexpr int fullTank = 3;

    FuelCard(Stage& stage, Art& art, int level, int cans);

    /// The middle of the mark of the first, second or third can.
    static constexpr Vec2 canMark(int slot) { return {47.0f * (slot - 2), 20}; }

    /// The colour of the card behind the marks, and what covers one mark.
    static constexpr Color face{251 / 255.0f, 238 / 255.0f, 203 / 255.0f};
    static constexpr Vec2 emptySlot{22, 26};

    /// Turns the needle to the cans, for as long as `scope` lets it.
    void swingNeedle(Scope& scope, Millis time, Scope::Action then = {});

private:
    int cans_;
    Ref<Node> needle_;
};

}  // namespace crag
