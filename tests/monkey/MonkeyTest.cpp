// The monkey on every level and every screen, on the three devices: the game must come through whole.
#include <map>
#include <numeric>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "playtest/Monkey.hpp"
#include "playtest/State.hpp"
#include "support/Course.hpp"
#include "ui/SquareButton.hpp"

namespace crag {
namespace {

constexpr int roundFrames = 300;
constexpr Device devices[]{Device::desktop, Device::android, Device::ios};

std::string_view nameOf(Device device) {
    return device == Device::desktop ? "Desktop" : device == Device::android ? "Android" : "Ios";
}

/// The game as shipped, photos and all, with its log kept so that no report goes unseen.
class Round {
public:
    Round(Device device, std::uint64_t seed) : game({.options = {.device = device}, .seed = seed}) {
        game.game().settings.capturePhotos.text = "on";
        game.game().log.redirect(log_);
    }

    /// Half of it in the mode that the monkey finds, half in the other.
    void play(int frames) {
        runMonkey(game, frames / 2);
        game.tapPlayOrStop();
        runMonkey(game, frames - frames / 2);
    }

    /// No report, and no change of scene that does not end.
    void expectWhole() {
        EXPECT_NO_THROW(game.settle());
        EXPECT_EQ(log_.str(), "");
    }

    TestGame game;

private:
    std::ostringstream log_;
};

class MonkeyOnLevel : public testing::TestWithParam<int> {};

TEST_P(MonkeyOnLevel, LeavesTheGameWhole) {
    const int level = GetParam();
    Round round(devices[level % std::size(devices)], level);
    round.game.openLevel(level);
    round.play(roundFrames);
    round.expectWhole();
}

INSTANTIATE_TEST_SUITE_P(All, MonkeyOnLevel, testing::Range(1, levelsPerTheme * 2 + 1),
                         [](const auto& level) { return fmt::format("Level{:02}", level.param); });

/// A screen, and the taps and the level flow that lead to it from the main menu, at 1280x720.
struct Screen {
    std::string name;
    std::string way;
    bool everyCan = false;  ///< Stored for every level, as for a player who has taken them all.
};

const std::string winLevelOne = R"(
    level 1
    play
    touch 1 began 1300 720
    until scene = levelComplete
    touch 1 ended 1300 720
    settle
)";

const Screen screens[]{
    {"MainMenu", "expect scene = mainMenu"},
    {"Credits", "tap 1140 660\nsettle\nexpect scene = credits"},
    {"Options", "tap 1050 660\nsettle\nexpect scene = options"},
    {"ResetPrompt", "tap 1050 660\nbutton Reset Everything\nsettle\nexpect scene = questionPromptScene"},
    {"LevelSelect", "tap 1100 520\nsettle\nexpect scene = levelSelect"},
    {"ResultsOfAWin", winLevelOne + "expect scene = levelComplete"},
    {"ResultsOfLeaving", "level 7\ntap 80 80\nsettle\nexpect scene = levelComplete"},
    {"TimedResults", "level 12\nuntil running = true\nwait 2000\ntap 80 80\nsettle\nexpect scene = levelCompleteTimed"},
    {"Photos", winLevelOne + "wait 3000\ntap 60 740\nsettle\nexpect scene = slideShow"},
    {"ThemeEnd", "level 40\ntap 80 80\nbutton Skip\nsettle\nexpect scene = themeEnd", true},
};

void storeEveryCan(Game& game) {
    for (const Theme theme : {Theme::grass, Theme::desert}) {
        for (int index = 1; index <= levelsPerTheme; ++index) {
            game.common.fuelPickupCollected = 3;
            game.progress.setLevelFuel(index, theme);
        }
    }
    game.common.fuelPickupCollected = 0;
}

class MonkeyOnScreen : public testing::TestWithParam<std::tuple<int, Device>> {
protected:
    const Screen& screen() const { return screens[std::get<0>(GetParam())]; }
    Device device() const { return std::get<1>(GetParam()); }
    std::uint64_t seed() const { return 100 + 3 * std::get<0>(GetParam()) + static_cast<int>(device()); }
};

TEST_P(MonkeyOnScreen, LeavesTheGameWhole) {
    Round round(device(), seed());
    if (screen().everyCan) storeEveryCan(round.game.game());
    round.game.script("settle\n" + screen().way);
    runMonkey(round.game, roundFrames);
    round.expectWhole();
}

INSTANTIATE_TEST_SUITE_P(All, MonkeyOnScreen,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(screens))),
                                          testing::ValuesIn(devices)),
                         [](const auto& info) {
                             return fmt::format("{}On{}", screens[std::get<0>(info.param)].name,
                                                nameOf(std::get<1>(info.param)));
                         });

/// What reaches the game from the monkey's hands. It lies over everything, and keeps it all from what lies below, so
/// that the screen stays as it is.
class Witness {
public:
    explicit Witness(TestGame& game) : scope_(game.engine().loop) {
        Stage& stage = game.engine().stage;
        const auto pad =
            stage.root().add<Rectangle>({.anchor = anchor::topLeft}, game.game().screen().size, color::clear);
        scope_.listen(pad->touched, [this](const Touch& touch) {
            see(touch);
            return true;
        });
        scope_.listen(pad->tapped, [this](const Tap& tap) {
            ++(tap.count == 2 ? doubleTaps : taps);
            return true;
        });
        scope_.listen(stage.input.keyChanged, [this](KeyChange change) {
            if (change.down) ++presses[change.key];
            return false;
        });
    }

    int taps = 0;
    int doubleTaps = 0;
    int drags = 0;
    int longPresses = 0;
    int cancels = 0;
    int secondFingers = 0;
    std::map<Key, int> presses;

private:
    void see(const Touch& touch) {
        if (touch.phase == Phase::began) {
            secondFingers += !began_.empty();
            began_[touch.finger] = touch.time;
        }
        if (!touch.isOver() || !began_.contains(touch.finger)) return;
        cancels += touch.phase == Phase::cancelled;
        const bool still = touch.position == touch.start;
        drags += !still;
        longPresses += still && touch.time - began_[touch.finger] >= tuning::timeBeforeHeld;
        began_.erase(touch.finger);
    }

    Scope scope_;
    std::map<int, Millis> began_;
};

TEST(Monkey, ReachesEveryKindOfTouchAndKey) {
    TestGame game;
    game.settle();
    const Witness seen(game);
    runMonkey(game, 50'000);
    for (const int count : {seen.taps, seen.doubleTaps, seen.drags, seen.longPresses, seen.cancels, seen.secondFingers})
        EXPECT_GT(count, 10);
    using enum Key;
    for (const Key key : {left, right, a, d, back, volumeUp, volumeDown})
        EXPECT_TRUE(seen.presses.contains(key)) << static_cast<int>(key);
    const int presses = std::accumulate(seen.presses.begin(), seen.presses.end(), 0,
                                        [](int sum, const auto& entry) { return sum + entry.second; });
    EXPECT_LT(seen.presses.contains(back) ? seen.presses.at(back) * 50 : 0, presses);
}

/// The state every half second of a round on a level.
std::vector<std::string> statesOfRound(std::uint64_t seed) {
    Round round(Device::android, seed);
    round.game.openLevel(30);
    std::vector<std::string> states;
    Scope watching(round.game.engine().loop);
    watching.listen(round.game.stepped, [&] {
        if (round.game.engine().loop.frame() % 30 == 0) states.push_back(stateOf(round.game).dump());
    });
    round.game.script("monkey 900");
    return states;
}

TEST(Monkey, RepeatsItsRoundUnderTheSameSeedAndNoOther) {
    const auto first = statesOfRound(5);
    EXPECT_EQ(statesOfRound(5), first);
    EXPECT_NE(statesOfRound(6), first);
}

}  // namespace
}  // namespace crag
