// The bar at the bottom of the screen from which the player drags new pieces into the course.
#pragma once

#include "editor/DesignPiece.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/display/Text.hpp"

namespace crag {

/// Shows an inventory entry and how many of its pieces remain. Its origin is the middle of its left edge.
class PaletteItem final : public Group {
public:
    PaletteItem(Stage& stage, Level& level, const InventoryEntry& entry);

    const InventoryEntry& entry() const { return entry_; }
    bool isActive() const { return entry_.remaining() > 0; }
    void recount();

private:
    const InventoryEntry& entry_;
    Ref<Rectangle> countBox_;
    Ref<Text> count_;
};

class Palette final : public Group {
public:
    Palette(Stage& stage, Level& level, UserPieces& pieces);

    const std::vector<Ref<PaletteItem>>& items() const { return items_; }

private:
    void addItem(Group& row, const InventoryEntry& entry);
    void takePiece(const InventoryEntry& entry, const Touch& touch);

    Level& level_;
    UserPieces& pieces_;
    std::vector<Ref<PaletteItem>> items_;
    Ref<DesignPiece> latest_;
};

}  // namespace crag
