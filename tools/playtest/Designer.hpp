#pragma once

#include <string_view>

#include "editor/Palette.hpp"
#include "editor/PieceOptions.hpp"
#include "playtest/Hand.hpp"

namespace crag {

/// Does in design mode what a player does, with nothing but touches. Its points are in map coordinates, and it pans
/// to them as needed. Whatever the game refuses throws an Error that says why.
class Designer {
public:
    explicit Designer(Level& level);

    /// `kind` is a design group's `dragIndex`, a run-time type or a category. `corner` is the bottom-left one.
    void place(std::string_view kind, Vec2 corner);

    /// @name These name a piece by any point within its box.
    ///@{
    void move(Vec2 point, Vec2 destination);
    void mirror(Vec2 point);
    void rotate(Vec2 point, float degrees);
    void remove(Vec2 point);

    /// A long press.
    Ref<PieceOptions> openOptions(Vec2 point) { return openOptions(*pieceAt(point)); }
    ///@}

    const PaletteItem& itemFor(std::string_view kind) const;

    /// Back to front.
    std::vector<Ref<DesignPiece>> pieces() const;

private:
    Ref<DesignPiece> pieceAt(Vec2 point) const;
    void carry(const Ref<DesignPiece>& piece, Vec2 finger, Vec2 shift);
    Ref<PieceOptions> openOptions(const DesignPiece& piece);
    void closeOptions() { hand_.swipe({}); }

    Level& level_;
    const Vec2 mapOrigin_{0, level_.yOffset};
    Hand hand_{level_};
    Ref<Palette> palette_;
};

}  // namespace crag
