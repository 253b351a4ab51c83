#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Desktop.hpp"
#include "core/Config.hpp"
#include "support/TestFolder.hpp"
#include "ui/SquareButton.hpp"

namespace crag {
namespace {

using Clock = std::chrono::steady_clock;
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

constexpr Vec2 windowSize{1280, 720};
const Screen screen = contentScreen(windowSize);

// Generous, for the build with sanitizers on a busy machine: there game time falls behind with the frame rate.
constexpr Millis screenLimit = 90s;
constexpr Millis runLimit = 180s;
constexpr Millis exitLimit = 30s;
constexpr Millis answerLimit = 5s;
constexpr Millis checkEvery = 100ms;
/// A picture that stays the same this long has stopped fading, unless the machine stalled the game.
constexpr int stillChecks = 6;
constexpr float probeSize = 100;

/// What the player taps, and how it is named when it does not show.
struct Target {
    std::string_view name;
    Vec2 point;  ///< In content units.
};

const Target playOnTheMenu{"the main menu's PLAY button", screen.size - Vec2{330, 270}};
const Target firstTile{"level 1's tile in level select", {386, 122}};
const Target playButton{"the play button of design mode",
                        {screen.width() - SquareButton::cornerInset, SquareButton::cornerInset}};

Vec2 inWindow(Vec2 point) {
    return point * screen.pixels / screen.size;
}

Rect probeOf(const Target& target) {
    const Vec2 size = inWindow(Vec2::both(probeSize));
    return Rect::at(inWindow(target.point) - size / 2, size);
}

bool isUniform(const Desktop::Picture& picture) {
    return std::ranges::adjacent_find(picture, std::not_equal_to{}) == picture.end();
}

/// The real program in a real window, driven by mouse and keys as a player would, and watched through its picture and
/// the files that it writes.
class Journey {
public:
    Journey()
        : desktop_(windowSize),
          game_(desktop_.start({CRAG_GAME_PROGRAM, "--documents", documents_.path(), "--screen",
                                fmt::format("{}x{}", windowSize.x, windowSize.y)})) {}

    AssertionResult opensWindow() {
        if (waitFor(screenLimit, [&] { return (window_ = desktop_.windowOf(*game_)).has_value(); })) {
            return AssertionSuccess();
        }
        return failure("the game showed no window");
    }

    /// Taps the target once it shows, until the next target's page has come.
    AssertionResult tapUntilShown(const Target& target, const Target& next) {
        if (AssertionResult shown = shows(target); !shown) return shown;
        const Desktop::Picture before = desktop_.capture(*window_, probeOf(next));
        return tapUntil(target, fmt::format("{} did not show", next.name),
                        [&](Millis limit) { return showsStill(next, before, limit); });
    }

    AssertionResult tapUntilWritten(const Target& target, std::string_view file) {
        if (AssertionResult shown = shows(target); !shown) return shown;
        return tapUntil(target, fmt::format("no {} was written", file), [&](Millis limit) {
            return waitFor(limit, [&] { return documents_.names().contains(std::string(file)); });
        });
    }

    /// Drives right until the results of level 1 are booked, as its results screen does on showing.
    AssertionResult winsTheFirstLevel() {
        desktop_.xdotool({"windowfocus", std::to_string(*window_)});
        desktop_.xdotool({"keydown", "Right"});
        const bool won = waitFor(runLimit, [&] { return json("levelTimes.json").contains("1"); });
        desktop_.xdotool({"keyup", "Right"});
        if (!won) return failure("holding Right did not win level 1 (no time in levelTimes.json)");
        const nlohmann::json cans = json("levelSaves.json")["grass"][0];
        if (cans != 3) return failure(fmt::format("the run was booked with {} cans, not 3", cans.dump()));
        return AssertionSuccess();
    }

    AssertionResult exitsWhenClosed() {
        if (!desktop_.takesCloseRequest(*window_)) return failure("the window does not take the close request");
        desktop_.requestClose(*window_);
        const auto status = game_->exitWithin(exitLimit);
        if (!status) return failure("the game is still running after its window was asked to close");
        if (*status != 0) return AssertionFailure() << "the game exited with status " << *status;
        return AssertionSuccess();
    }

private:
    /// False as soon as the game has ended.
    bool waitFor(Millis limit, const std::function<bool()>& holds) {
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
        while (game_->running()) {
            if (holds()) return true;
            if (Clock::now() >= end) return false;
            std::this_thread::sleep_for(checkEvery);
        }
        return false;
    }

    AssertionResult shows(const Target& target) {
        if (showsStill(target, {}, screenLimit)) return AssertionSuccess();
        return failure(fmt::format("{} did not show", target.name));
    }

    /// Taps the target, and again while it shows without the answer: a tap is lost while a page still fades in, and on
    /// a busy machine a stalled fade looks finished.
    AssertionResult tapUntil(const Target& target, std::string_view noAnswer,
                             const std::function<bool(Millis)>& answers) {
        const Vec2 at = inWindow(target.point);
        desktop_.xdotool({"mousemove", "--window", std::to_string(*window_), std::to_string(std::lround(at.x)),
                          std::to_string(std::lround(at.y))});
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(screenLimit);
        do {
            desktop_.xdotool({"click", "1"});
            if (answers(answerLimit)) return AssertionSuccess();
        } while (Clock::now() < end && showsStill(target, {}, screenLimit));
        return failure(fmt::format("after tapping {}, {}", target.name, noAnswer));
    }

    /// Something is drawn in the target's area, unlike `before`, and nothing has moved there for a while.
    bool showsStill(const Target& target, const Desktop::Picture& before, Millis limit) {
        std::vector<Desktop::Picture> recent;
        return waitFor(limit, [&] {
            recent.push_back(desktop_.capture(*window_, probeOf(target)));
            if (recent.size() > stillChecks) recent.erase(recent.begin());
            const Desktop::Picture& now = recent.back();
            return recent.size() == stillChecks && !isUniform(now) && now != before &&
                   std::ranges::all_of(recent, [&](const auto& earlier) { return earlier == now; });
        });
    }

    nlohmann::json json(std::string_view file) const {
        return nlohmann::json::parse(documents_.read(file), nullptr, false);
    }

    AssertionResult failure(std::string_view what) {
        AssertionResult result = AssertionFailure() << what;
        if (!game_->running()) result << "; the game had ended with status " << game_->exitWithin({}).value();
        return result;
    }

    TestFolder documents_;
    Desktop desktop_;
    std::unique_ptr<Process> game_;
    std::optional<Desktop::WindowId> window_;
};

TEST(Window, TheProgramPlaysFromTheMainMenuThroughAWonLevelAndExitsWhenItsWindowIsClosed) {
    Journey journey;
    ASSERT_TRUE(journey.opensWindow());
    ASSERT_TRUE(journey.tapUntilShown(playOnTheMenu, firstTile));
    ASSERT_TRUE(journey.tapUntilShown(firstTile, playButton));
    // A run keeps the pieces placed for it as it starts.
    ASSERT_TRUE(journey.tapUntilWritten(playButton, "levelPieces.json"));
    ASSERT_TRUE(journey.winsTheFirstLevel());
    EXPECT_TRUE(journey.exitsWhenClosed());
}

}  // namespace
}  // namespace crag
