// The scenes by name, what is passed between them, and where the back key leads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Time.hpp"

namespace crag {

class Engine;

namespace scene {
inline constexpr std::string_view mainMenu = "mainMenu", credits = "credits", options = "options";
inline constexpr std::string_view levelSelect = "levelSelect", gameScene = "gameScene", themeEnd = "themeEnd";
inline constexpr std::string_view levelComplete = "levelComplete", levelCompleteTimed = "levelCompleteTimed";
inline constexpr std::string_view returnScene = "returnScene";
inline constexpr std::string_view questionPromptScene = "questionPromptScene", slideShow = "slideShow";
}  // namespace scene

struct SceneParams {
    bool isDead = false;
    bool paused = false;  ///< The level was left, and no run ended.
    std::optional<std::string> message;
    bool justStartNextLevel = false;  ///< The chained level, which follows the bomb of level 20.
    std::optional<std::string> levelTitle;
    std::string textPrompt;
    std::string subPrompt;
};

class Navigation {
public:
    static constexpr Millis usualFade = 400ms;

    explicit Navigation(Engine& engine) : engine_(engine) {}

    void go(std::string_view scene, SceneParams params = {}, Millis fade = usualFade);
    void showOverlay(std::string_view scene, SceneParams params, Millis fade);

    /// Moves to `returnTo`, and uses up `returnToOptions`.
    void goBack();

    /// Each scene sets this when it is entered.
    std::string_view returnTo = scene::mainMenu;
    std::optional<SceneParams> returnToOptions;

private:
    Engine& engine_;
};

}  // namespace crag
