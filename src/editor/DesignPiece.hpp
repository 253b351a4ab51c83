#pragma once

#include <optional>

#include "editor/UserPieces.hpp"
#include "platform/display/Image.hpp"

namespace crag {

/// A piece as design mode shows it. It follows the finger that drags it, is red where it may not lie, opens its options
/// on a long press, and keeps its record in the inventory true. Its position is its centre.
class DesignPiece final : public Image {
public:
    enum class Marking { none, selected, refused };

    /// A record without an id makes a new piece, which is registered by its first allowed drop.
    static Ref<DesignPiece> create(Level& level, UserPieces& pieces, const PlacedPiece& record);

    /// Traces the body of such a piece in the background, so that the first one to be taken need not wait for it.
    static void prepare(Level& level, const PlacedPiece& record);

    DesignPiece(Stage& stage, Level& level, UserPieces& pieces, const PlacedPiece& record);

    const TileRecord& tile() const { return tile_; }
    Marking marking() const { return marking_; }
    bool isPlaced() const { return !id_.empty(); }
    bool isMirrored() const { return scale().x < 0; }

    /// The corner that is bottom-left before the piece is turned, mirrored or not.
    Vec2 corner() const;

    /// Both work about the centre, and change nothing when the piece would then overlap an obstacle.
    bool tryMirror();
    bool tryRotation(float degrees);

    /// Removes the piece and gives it back to the inventory.
    void discard();

    void draw(Canvas& canvas, const DrawState& state) override;

private:
    enum class Spot { allowed, forbidden, strip };

    struct Drag {
        int finger = 0;
        Vec2 grip;  ///< From the finger to the centre.
        Handle holdTimer;
    };

    void resetBody();
    void addTouchPad();
    void flip();
    void markSpot();
    Spot spot();
    bool isOverStripOnScreen() const;

    void feel(const Touch& touch);
    void pickUp(const Touch& touch);
    void follow(const Touch& touch);
    void hold();
    void drop();
    void settle();
    Vec2 fingerInWorld(const Touch& touch) const;

    Level& level_;
    UserPieces& pieces_;
    const TileRecord& tile_;
    int rank_;
    std::string id_;
    Vec2 safeLocation_;  ///< Where a placed piece last lay.
    Marking marking_ = Marking::none;
    std::optional<Drag> drag_;
    Ref<Node> touchPad_;
    Ref<Node> options_;
};

}  // namespace crag
