#pragma once

#include <optional>
#include <string>

#include "platform/display/Group.hpp"

namespace crag {

class Game;
class Text;

/// The overlay for busy messages and short notices. It lies above every scene, outlasts scene changes and takes all
/// touches until it closes.
class Waiting {
public:
    struct Notice {
        std::string text;
        std::optional<std::string> errorMessage;
        bool noButton = false;   ///< Keeps the coin in place of an OK button, and stays longer.
        Scope::Action callBack;  ///< Runs once the notice has closed.
    };

    explicit Waiting(Game& game);
    ~Waiting();

    /// Shows the text and a spinning coin until further notice, in place of any open overlay.
    void wait(std::string text = "...");

    /// Turns the overlay into a notice that closes by itself. It opens one if need be.
    void update(Notice notice);

    /// Fades the overlay out, and then runs `callback`. Without an overlay it just runs it, on the next frame.
    void removeWait(Scope::Action callback = {});

    bool isOpen() const { return bool(overlay_); }

private:
    void showError(const std::optional<std::string>& message);
    void showButton(float y, const Scope::Action& callBack);

    Game& game_;
    Scope scope_;
    Scope closing_{scope_};  ///< The time-out and the fade that end the open overlay.
    Handle fadeIn_;
    bool isClosing_ = false;
    Ref<Group> overlay_;
    Ref<Text> text_;
    Ref<Node> coin_;
    Ref<Node> error_;
    Ref<Node> button_;
};

}  // namespace crag
