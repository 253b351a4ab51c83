#pragma once

#include <optional>

#include "editor/DesignPiece.hpp"
#include "platform/display/Group.hpp"

namespace crag {

class Game;

/// The buttons round a held piece: one deletes it, one mirrors it, and one is a handle that turns it. They stand in
/// screen coordinates, and go when the piece does.
class PieceOptions final : public Group {
public:
    static constexpr float rotationStep = 15;

    PieceOptions(Stage& stage, Game& game, DesignPiece& piece);

    /// The last two are hidden unless the piece's kind allows what they do.
    const Ref<Image> deleteButton;
    const Ref<Image> mirrorButton;
    const Ref<Image> rotateHandle;

private:
    struct Turn {
        int finger = 0;
        Vec2 grip;   ///< From the finger to the handle.
        Vec2 spoke;  ///< From the piece's centre to the handle at rest.
        float startRotation = 0;
        std::optional<float> accepted;
    };

    void layOut();
    void feelHandle(const Touch& touch);
    void beginTurn(const Touch& touch);
    void turn(Vec2 finger);
    Vec2 center() const { return piece_.localToContent({}); }

    Game& game_;
    DesignPiece& piece_;
    std::optional<Turn> turn_;
};

}  // namespace crag
