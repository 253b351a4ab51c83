#pragma once

#include <variant>
#include <vector>

#include "core/Game.hpp"
#include "level/LevelEvents.hpp"
#include "platform/display/Text.hpp"

namespace crag {

/// Shows each DisplayInfo in the slot of its effect, and lets it drift away.
class Messages final : public Group {
public:
    Messages(Stage& stage, Game& game);

private:
    using SlotKey = std::variant<const void*, Badge>;

    void show(const DisplayInfo& info);
    void showConstant(const DisplayInfo& info);
    Vec2 slotOf(SlotKey key);
    void addIcon(Group& message, Badge mode, float distance);

    Game& game_;
    std::vector<SlotKey> slots_;
    Ref<Text> constantText_;
    Handle constantTimeOut_;
};

}  // namespace crag
