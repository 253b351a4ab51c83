// What a player reads and touches must fit the screen on every device and aspect, and must not cover itself.
#include <functional>

#include "Screens.hpp"
#include "platform/widget/ScrollView.hpp"
#include "scenes/select/LevelTile.hpp"
#include "ui/SquareButton.hpp"

namespace crag {
namespace {

// A run that ends at level 21 with these parameters counts for level 20, the last of the grass
// theme, so its results lead to the end of that theme.
const SceneParams chainedRun{.justStartNextLevel = true, .levelTitle = "Level 20"};

struct Seen {
    std::string what;
    Rect box;
    bool scrolls = false;           ///< It may pass under the top or the bottom edge, but not the sides.
    int layer = 0;                  ///< An overlay may cover the scene beneath it.
    const Node* control = nullptr;  ///< The button or level tile that it belongs to.
};

/// Every shown text, and every square button and level tile, on the screen.
void collect(const Node& node, Seen place, std::vector<Seen>& texts, std::vector<Seen>& controls) {
    // A hidden group ends the walk here, so its children are left out whatever their own state.
    if (!node.isShown()) return;
    place.box = node.contentBounds();
    // Once set, the flag passes down to all descendants of the scroll view. Since place is taken
    // by value, a sibling outside the view keeps false.
    place.scrolls = place.scrolls || dynamic_cast<const ScrollView*>(&node);
    if (const auto* text = dynamic_cast<const Text*>(&node); text && !text->text().empty()) {
        place.what = text->text();
        texts.push_back(place);
    }
    if (dynamic_cast<const SquareButton*>(&node) || dynamic_cast<const LevelTile*>(&node)) {
        place.what = "a control";
        // Set before the walk goes on into the children, so a label inside the button carries the
        // same pointer and is later not held to crowd its own button.
        place.control = &node;
        controls.push_back(place);
    }
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (const auto& child : group->children()) collect(*child, place, texts, controls);
    }
}

// Numbers the direct children of the root 0, 1, 2 and so on. Everything below a child inherits its
// number, so a prompt and the scene under it can be told apart when overlaps are sought.
void collectLayers(const Group& root, std::vector<Seen>& texts, std::vector<Seen>& controls) {
    int layer = 0;
    for (const auto& child : root.children()) collect(*child, {.layer = layer++}, texts, controls);
}

bool inside(const Seen& seen, Vec2 size) {
    // Forgives rounding: a left edge at -0.4 passes, one at -0.6 does not.
    constexpr float slack = 0.5f;
    const Rect& box = seen.box;
    const bool across = box.x >= -slack && box.right() <= size.x + slack;
    return across && (seen.scrolls || (box.y >= -slack && box.bottom() <= size.y + slack));
}

/// Whether they come nearer than `margin`; a negative one lets them touch.
bool overlap(const Rect& a, const Rect& b, float margin = -1) {
    // The boxes must come near on both axes at once. With a margin of 20 and a right edge at 100,
    // a neighbour that starts at 119 is too near and one at 120 is not. With the default of -1 it
    // may start at 99, one unit inside.
    return a.x - margin < b.right() && b.x - margin < a.right() && a.y - margin < b.bottom() &&
           b.y - margin < a.bottom();
}

struct Screen {
    const char* name;
    std::function<void(Screens&)> reach;
};

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all{
        {"credits", [](Screens& game) { game.open(scene::credits); }},
        {"options", [](Screens& game) { game.open(scene::options); }},
        {"reset prompt",
         [](Screens& game) {
             game.open(scene::options);
             game.press("Reset Everything");
         }},
        {"level select with times",
         [](Screens& game) {
             game.earn(Theme::grass, 40);
             game.game().progress.saveTime(1, 83456ms);
             game.attempt(6, 2);
             game.open(scene::levelSelect);
         }},
        {"desert level select",
         [](Screens& game) {
             game.common().currentThemeOption = Theme::desert;
             game.open(scene::levelSelect);
         }},
        {"results with three penalties",
         [](Screens& game) {
             // No cans means three penalties of 30 seconds, which are counted in one by one. The
             // wait lets them all appear before the boxes are taken.
             game.finish(7, 0, 42s);
             game.wait(6s);
         }},
        {"lost results", [](Screens& game) { game.finish(5, 0, {}, {.isDead = true}); }},
        {"timed results after the count",
         [](Screens& game) {
             game.attempt(6, 1);
             game.finishTimed(6, 1, 25);
             game.wait(9s);
         }},
        {"timed results with the video",
         [](Screens& game) {
             game.attempt(23, 2);
             game.finishTimed(23, 2, 30);
             game.wait(9s);
         }},
        {"grass theme end",
         [](Screens& game) {
             game.earn(Theme::grass, 60);
             game.finish(21, 3, 10s, chainedRun);
             game.press("Next");
         }},
        {"desert theme end",
         [](Screens& game) {
             game.earn(Theme::desert, 60);
             game.finish(40, 3, 30s);
             game.press("Next");
         }},
    };
    return all;
}

TEST(Layout, EverythingFitsTheScreenAndNoTextCoversAnotherOrCrowdsAControl) {
    constexpr float roomAroundControls = 20;
    for (const Device device : {Device::android, Device::ios}) {
        // Aspects of 16:9, 4:3 and 20:9. The boxes are later compared with the game's own screen
        // size, not with these pixels.
        for (const Vec2 pixels : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
            for (const Screen& screen : screens()) {
                SCOPED_TRACE(testing::Message() << screen.name << " at " << pixels.x << "x" << pixels.y
                                                << (device == Device::ios ? " on iOS" : " on Android"));
                Screens game(device, {}, pixels);
                game.game().settings.capturePhotos.text = "on";
                screen.reach(game);

                std::vector<Seen> texts;
                std::vector<Seen> controls;
                collectLayers(game.engine().stage.root(), texts, controls);
                const Vec2 size = game.game().screen().size;
                for (const std::vector<Seen>* seen : {&texts, &controls}) {
                    for (const Seen& each : *seen) EXPECT_TRUE(inside(each, size)) << each.what;
                }
                for (auto a = texts.begin(); a != texts.end(); ++a) {
                    // Starting behind a visits each pair once and spares a text the comparison
                    // with itself.
                    for (auto b = std::next(a); b != texts.end(); ++b) {
                        if (a->layer != b->layer) continue;
                        EXPECT_FALSE(overlap(a->box, b->box)) << a->what << " and " << b->what;
                    }
                    for (const Seen& control : controls) {
                        // A text outside any control has a null pointer here, which matches no
                        // control, so it is held against all those of its layer. A text within a
                        // control is excused from that one alone.
                        if (control.layer != a->layer || control.control == a->control) continue;
                        EXPECT_FALSE(overlap(a->box, control.box, roomAroundControls)) << a->what << " by a control";
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace crag
