/*
 * Measures and draws text to check line breaking, font fallback, alignment and scale. The fixture
 * registers two fonts; measure() asks for sizes without drawing, while inkOf() renders a text and
 * searches the captured pixels for its extent.
 */
#include "TestEngine.hpp"
#include "platform/display/Text.hpp"

namespace crag {
namespace {

class Texts : public EngineTest {
protected:
    Texts() {
        // The order matters: the font added first lends its characters to the other.
        fonts.add("plain", resources / "fonts/OpenSans-Bold.ttf");
        fonts.add("digits", resources / "fonts/DSEG7ClassicMini-Bold.ttf");
    }

    Vec2 measure(std::string_view text, float wrapWidth = 0) { return fonts.measure(text, {"plain", 40, wrapWidth}); }

    /// The box round the bright pixels of a text that hangs from the top-left corner of the screen.
    Rect inkOf(const std::string& text, const TextStyle& style, float scale = 1) {
        const Ref<Text> node =
            stage.root().add<Text>({.anchor = anchor::topLeft, .scale = Vec2::both(scale)}, "?", style);
        // A frame with "?" is finished first, so the capture must reflect the later setText().
        renderer.drawFinishedFrame();
        node->setText(text);
        const Bitmap shot = renderer.capture(*node);
        std::optional<Rect> ink;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 500; ++x) {
                const Rect pixel{static_cast<float>(x), static_cast<float>(y), 1, 1};
                if (shot.at(x, y).r > 127) ink = ink.value_or(pixel).united(pixel);
            }
        }
        return ink.value_or(Rect{});
    }
};

TEST_F(Texts, BreakBetweenWordsAndInsideOnlyThoseThatAreTooLong) {
    const Vec2 twoWords = measure("ramp ramp");
    const float width = twoWords.x + 1;
    for (const auto& [text, lines] : {std::pair{"", 1},
                                      {"ramp ramp", 1},
                                      {"ramp ramp   ramp ramp", 2},
                                      {"a\n\nb", 3},
                                      {"rampramprampramp", 2},
                                      {"a rampramp a", 3},
                                      {"\xff\xe2\x82", 1}}) {
        // With a wrap width, the measured width is that width, even for empty text, and the height
        // is a whole number of lines. "a rampramp a" takes 3: the long word fits a line by itself,
        // but not beside an "a".
        EXPECT_THAT(measure(text, width), IsNear(Vec2{width, twoWords.y * lines}, 0.01f)) << text;
    }
    EXPECT_EQ(measure("ramp\nramp ramp").x, twoWords.x);
}

TEST_F(Texts, BorrowMissingCharactersFromTheFirstFont) {
    EXPECT_EQ(fonts.measure("é", {"digits", 40}).x, measure("é").x);
    EXPECT_NE(fonts.measure("8", {"digits", 40}).x, measure("8").x);
}

TEST_F(Texts, AreDrawnWhereTheyAreAlignedAndAtTheirScale) {
    const Rect left = inkOf("HH", {"plain", 40, 400});
    EXPECT_NEAR(left.x, 3, 2);
    EXPECT_NEAR(inkOf("HH", {"plain", 40, 400, Align::center}).center().x, 200, 1);
    // 397 mirrors the left edge's 3 in a width of 400.
    EXPECT_NEAR(inkOf("HH", {"plain", 40, 400, Align::right}).right(), 397, 2);
    // Size 10 at scale 4 must cover what size 40 does.
    EXPECT_THAT(inkOf("HH", {"plain", 10}, 4).size(), IsNear(left.size(), 1));
}

}  // namespace
}  // namespace crag
