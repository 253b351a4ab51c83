/*
 * Works on a level in design mode by pressing, sliding and lifting a finger through hand_, and
 * leaves it to the game to accept or refuse the result. place() and move() both end in carry(),
 * which drags a piece and drops it; mirroring and turning go through the options that a long press
 * opens. Points come in map coordinates, and mapOrigin_ is added to compare them with pieces.
 * After a drop, a mirroring or a turn the piece is looked at again, and an Error is thrown if it
 * is not as asked.
 */
#include "playtest/Designer.hpp"

#include <fmt/core.h>

#include "level/Identity.hpp"
#include "platform/base/Error.hpp"

namespace crag {
namespace {

// Serves for distances as well as for degrees.
constexpr float tolerance = 0.5f;

/// Back to front.
template <class T>
std::vector<Ref<T>> childrenOfType(const Group& group) {
    std::vector<Ref<T>> found;
    for (const auto& child : group.children()) {
        if (auto* const match = dynamic_cast<T*>(child.get())) found.emplace_back(*match);
    }
    return found;
}

// The type alone would not do for launchers: offersOfLine() makes both sorts from the cannon kind
// and gives them different values of dragIndex.
std::string nameOf(const InventoryEntry& entry) {
    return entry.userPiece.text("dragIndex", entry.type);
}

// The point is brought into the piece's own space, where the centre is zero, so a turned piece is
// tested against its own box and not the larger upright one around it.
bool covers(const DesignPiece& piece, Vec2 point) {
    const Vec2 inside = piece.transform().inverse()(point);
    return std::abs(inside.x) <= piece.width() / 2 + tolerance && std::abs(inside.y) <= piece.height() / 2 + tolerance;
}

// Call this while the piece still hangs where it is to be dropped. The bottom row is named before
// anything touched, and being above the map is what remains when neither applies.
std::string describeTrouble(const Level& level, const DesignPiece& piece) {
    std::string touched;
    for (const Ref<Node>& other : level.game.engine.physics.overlapping(piece)) {
        const Identity& identity = identityOf(*other);
        const Rect box = other->bounds();
        touched += fmt::format("{} {} (x {:.0f} to {:.0f}, y {:.0f} to {:.0f})", touched.empty() ? "it touches" : ",",
                               identity.name.empty() ? identity.id : identity.name, box.x, box.right(),
                               box.y - level.yOffset, box.bottom() - level.yOffset);
    }
    const bool tooLow = piece.y() > level.game.bottomThreshold();
    return tooLow            ? "its centre is in the map's bottom row or below"
           : touched.empty() ? "it is above the map"
                             : touched;
}

}  // namespace

Designer::Designer(Level& level) : level_(level) {
    const auto palettes = childrenOfType<Palette>(*level.layers.controls);
    if (palettes.empty()) throw Error("the level is not in design mode");
    palette_ = palettes.front();
}

void Designer::place(std::string_view kind, Vec2 corner) {
    const PaletteItem& item = itemFor(kind);
    if (!item.isActive()) throw Error(fmt::format("no {} is left", kind));
    const Vec2 finger = hand_.press(item);
    const auto all = pieces();
    // A fresh piece is the last child of its layer and not placed yet. If the last one is already
    // placed, the press brought nothing out.
    if (all.empty() || all.back()->isPlaced()) throw Error("the palette gave no piece");
    carry(all.back(), finger, mapOrigin_ + corner - all.back()->corner());
}

// `point` may be anywhere on the piece. It ends up at `destination`, because only the difference
// between the two is used.
void Designer::move(Vec2 point, Vec2 destination) {
    const auto piece = pieceAt(point);
    hand_.reveal(piece->position());
    carry(piece, hand_.press(*piece), destination - point);
}

void Designer::mirror(Vec2 point) {
    const auto piece = pieceAt(point);
    const auto button = openOptions(*piece)->mirrorButton;
    if (!button->isShown()) throw Error(fmt::format("a {} cannot be mirrored", piece->tile().type));
    // Remembered because a refusal shows only in the piece staying as it was.
    const bool before = piece->isMirrored();
    hand_.tap(*button);
    closeOptions();
    if (piece->isMirrored() == before) throw Error("the game refused to mirror the piece: it would overlap something");
}

void Designer::rotate(Vec2 point, float degrees) {
    if (std::fmod(degrees, PieceOptions::rotationStep) != 0) throw Error("a piece turns in steps of 15 degrees");
    const auto piece = pieceAt(point);
    const auto handle = openOptions(*piece)->rotateHandle;
    if (!handle->isShown()) throw Error(fmt::format("a {} cannot be turned", piece->tile().type));
    const float wanted = piece->rotation() + degrees;
    const Vec2 center = piece->localToContent({});
    const Vec2 spoke = handle->position() - center;
    // The finger keeps its distance from the handle while that goes round the piece's centre. With
    // the handle 80 to the right of the centre, a half turn moves the finger by -160 in x.
    const Vec2 finger = hand_.press(*handle) + spoke.rotated(degrees) - spoke;
    hand_.slideTo(finger);
    hand_.liftAt(finger);
    closeOptions();
    // Wrapped because the same angle can be written in two ways: a piece at 350 turned by 15
    // should be at 365, which is also 5.
    if (std::abs(wrapDegrees(piece->rotation() - wanted)) > tolerance) {
        throw Error("the game refused to turn the piece: it would overlap something");
    }
}

void Designer::remove(Vec2 point) {
    hand_.tap(*openOptions(point)->deleteButton);
}

// An exact name wins, even over items before it that matched by type or category. Without one, the
// type or category must fit a single item; if two share it, the call fails and lists what is on
// offer.
const PaletteItem& Designer::itemFor(std::string_view kind) const {
    const PaletteItem* match = nullptr;
    int matches = 0;
    std::string offered;
    for (const auto& item : palette_->items()) {
        const InventoryEntry& entry = item->entry();
        if (nameOf(entry) == kind) return *item;
        if (entry.type == kind || level_.tile(entry.type).category() == kind) {
            match = &*item;
            ++matches;
        }
        offered += " " + nameOf(entry);
    }
    if (matches == 1) return *match;
    throw Error(fmt::format("{} names {} of the palette's items:{}", kind, matches == 0 ? "none" : "several", offered));
}

std::vector<Ref<DesignPiece>> Designer::pieces() const {
    return childrenOfType<DesignPiece>(*level_.layers.custom);
}

Ref<DesignPiece> Designer::pieceAt(Vec2 point) const {
    const Vec2 spot = mapOrigin_ + point;
    auto there = pieces();
    std::erase_if(there, [&](const auto& piece) { return !covers(*piece, spot); });
    if (there.empty()) throw Error(fmt::format("there is no piece at {} {}", point.x, point.y));
    // Where pieces overlap, the one with its centre nearest to the point is meant. min needs at
    // least one piece, hence the test above.
    return std::ranges::min(there, {}, [&](const auto& piece) { return (piece->position() - spot).length(); });
}

/// Takes the piece that the finger holds on by `shift`, and drops it.
void Designer::carry(const Ref<DesignPiece>& piece, Vec2 finger, Vec2 shift) {
    const Group& world = *level_.layers.world;
    const Vec2 destination = piece->position() + shift;
    // Kept in the world's coordinates because reveal() may move the world on the screen. It is
    // converted back afterwards, once for the slide and again for the lift.
    const Vec2 fingerInWorld = world.contentToLocal(finger) + shift;
    hand_.reveal(destination);
    hand_.slideTo(world.localToContent(fingerInWorld));
    // Asked before the finger lifts, since a refused piece may no longer be at the place that
    // caused the trouble.
    const std::string trouble = describeTrouble(level_, *piece);
    hand_.liftAt(world.localToContent(fingerInWorld));
    // The piece may be gone after the lift, so that is tested before its position is read.
    if (!piece || (piece->position() - destination).length() > tolerance) {
        throw Error("the game refused the drop: " + trouble);
    }
}

Ref<PieceOptions> Designer::openOptions(const DesignPiece& piece) {
    hand_.reveal(piece.position());
    const Vec2 finger = hand_.press(piece);
    Engine& engine = level_.game.engine;
    // Runs the game until more than timeBeforeHeld has passed with the finger still down. Lifting
    // it earlier would not count as a long press.
    for (const auto end = engine.loop.now() + tuning::timeBeforeHeld; engine.loop.now() <= end;) engine.step();
    hand_.liftAt(finger);
    const auto options = childrenOfType<PieceOptions>(*level_.layers.overLay);
    if (options.empty()) throw Error("a long press did not open the piece's options");
    return options.front();
}

}  // namespace crag
