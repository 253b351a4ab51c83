#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/App.hpp"
#include "app/CommandLine.hpp"
#include "level/Level.hpp"
#include "platform/system/TemporaryFolder.hpp"

namespace crag {

struct PlaytestSetup {
    Options options;  ///< The screen defaults to 1280x720, and the documents to a fresh folder.
    std::uint64_t seed = 1;
    ServiceOverrides services;
};

/// The very game on a virtual clock, and a player's hands and eyes. Apart from `openLevel` it acts only through touches
/// and keys. What cannot be done throws an Error.
class Playtest {
public:
    static constexpr Millis patience = 120s;

    explicit Playtest(PlaytestSetup setup = {});

    App& app() { return app_; }
    Game& game() { return app_.game(); }
    Engine& engine() { return app_.engine(); }

    /// @name Time
    ///@{
    void step();
    void wait(Millis time);

    /// False when the condition has not come true within the limit.
    [[nodiscard]] bool until(const std::function<bool()>& condition, Millis limit = patience);

    /// Until no change of scene is under way.
    void settle();

    /// Sent after every frame.
    Signal<> stepped;
    ///@}

    /// @name Hands. Each action takes a frame. Points are on the screen.
    ///@{
    void touch(int finger, Phase phase, Vec2 point);
    void tap(Vec2 point);
    void key(Key key, bool down);

    /// Taps the frontmost visible text that reads so, and with it the button that it labels.
    void tapText(std::string_view text);

    /// As its tile in level select would, locked or not. Returns once the level is built.
    void openLevel(int number);
    void tapPlayOrStop();
    void tapClearOrRestart();
    ///@}

    /// @name Eyes
    ///@{
    std::string sceneName();
    std::vector<std::string> texts();
    bool shows(std::string_view text);
    void shot(const std::filesystem::path& file);

    /// Null unless a level is on the screen.
    Level* findLevel();
    Level& level();
    Vec2 mapToScreen(Vec2 point);

    /// The vehicle's body, and where that is on the map.
    Ref<Node> cart();
    Vec2 position();

    /// How the latest run ended: nothing while it lasts.
    const std::optional<GameFinished>& ending() const { return ending_; }
    bool won() const { return ending_ && !ending_->dead; }
    std::string message() const { return ending_ ? ending_->message.value_or("") : ""; }
    ///@}

private:
    TemporaryFolder documents_;
    App app_;
    Scope scope_;
    std::optional<GameFinished> ending_;
};

}  // namespace crag
