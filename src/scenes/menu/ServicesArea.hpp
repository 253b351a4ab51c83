#pragma once

#include "online/Gpgs.hpp"
#include "platform/display/Group.hpp"

namespace crag {

class Game;
class Online;

/// The title screen's door to the games service: a sign-in button, or a bar of what the service offers.
class ServicesArea final : public Group {
public:
    ServicesArea(Stage& stage, Game& game, Online& online);

    /// Shows the present state, and quietly signs in a player who was signed in before.
    void resumeSession();

private:
    void signIn(Gpgs::Login options);
    void redraw();
    void addBar();

    Game& game_;
    Gpgs& gpgs_;
};

}  // namespace crag
