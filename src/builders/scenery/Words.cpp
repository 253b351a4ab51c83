// A sign board in the far scenery.
#include "builders/Builders.hpp"
#include "core/FontNames.hpp"
#include "level/LevelObject.hpp"
#include "platform/display/Text.hpp"

namespace crag {
namespace {

constexpr float side = 350;
constexpr float textRoom = 130;

/// The largest at which the words fit the board.
TextStyle styleFor(const std::string& words, Fonts& fonts) {
    // Shrinks from 50 in steps of 2 while the wrapped words are 130 or more high. At 24 it stops,
    // even if they still do not fit.
    constexpr float smallest = 24;
    TextStyle style{.font = font::eraser, .size = 50, .wrapWidth = side - 10, .align = Align::center};
    while (style.size > smallest && fonts.measure(words, style).y >= textRoom) style.size -= 2;
    return style;
}

}  // namespace

void builders::words(Level& level, const Placement& record) {
    // The group's origin is the middle of the board, half a side right of and above the record's
    // position.
    const auto sign = level.layers.parallax1->add<Group>({.position = record.position + Vec2{side, -side} / 2});
    sign->add<Image>({.size = Vec2::both(side)}, level.game.art.picture("decorations/sign"));

    const std::string words = record.properties.text("words", "");
    const auto text = sign->add<Text>({.anchor = anchor::top}, words, styleFor(words, level.game.engine.fonts));
    // Words 100 high start at -175 + (130 - 50) / 2 = -135.
    text->setY(-side / 2 + (textRoom - text->height() / 2) / 2);
}

}  // namespace crag
