#pragma once

#include <vector>

#include "platform/display/Sprite.hpp"
#include "scenes/results/TallyParts.hpp"

namespace crag {

/// Counts a timed run before the player's eyes: first the cans line up, then every ten coins fill one more, and last
/// the coins that were missed fly off. It belongs on the centre of the screen.
class Tally final : public Group {
public:
    static constexpr Millis canTime = 800ms;
    static constexpr Millis coinTime = 150ms;

    /// It starts at once, and stops wherever it stands when `timeline` is cancelled.
    Tally(Stage& stage, Game& game, Scope& timeline, int cans, int coins);

    Signal<> coinMissed;

    /// The cans are on their way to the middle. A count without coins does not come to this.
    Signal<> finished;

private:
    void countCans(int cans);
    void countCoins();
    void beat(int number);
    void throwCoin(Vec2 target);
    void lineUpCan(Vec2 from, Scope::Action onLanding = {});
    void centerCans();

    /// How far the stack and the line-up stand to either side of the centre: 480 in from the edges, but on a narrow
    /// screen no nearer than this, so that the fifth can to land keeps clear of the one that fills in the middle.
    float wing() const { return std::max(game_.screen().width() / 2 - 480, 170.0f); }

    Game& game_;
    Scope& timeline_;
    int coins_;
    std::vector<Ref<Node>> lineUp_;
    Ref<Counter> coinCounter_;
    Ref<Sprite> spinningCoin_;
    Ref<CoinStack> stack_;
    Ref<FillingCan> fillingCan_;
};

}  // namespace crag
