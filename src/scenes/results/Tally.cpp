/*
 * Plays the count of a timed run as a schedule on the page's timeline. The constructor books the
 * cans first and the coins after them; from then on beat() drives the coins, one number every 150
 * ms. Full cans from both phases gather in lineUp_, which centerCans() finally spreads around the
 * middle before finished is emitted.
 */
#include "scenes/results/Tally.hpp"

#include "ui/SpinningCoin.hpp"

namespace crag {
namespace {

constexpr Vec2 counterPlace{0, -240};
constexpr Vec2 fillingPlace{0, -90};

}  // namespace

Tally::Tally(Stage& stage, Game& game, Scope& timeline, int cans, int coins)
    : Group(stage), game_(game), timeline_(timeline), coins_(coins) {
    if (cans > 0) countCans(cans);
    // Two cans put the coins off by 1600 ms; without cans they start with no delay.
    if (coins > 0) timeline_.after(cans * canTime, [this] { countCoins(); });
}

void Tally::countCans(int cans) {
    const auto counter = add<Counter>({.position = counterPlace}, cans);
    addLargeCan(*counter, game_.art, Counter::iconPlace);
    for (int can = 0; can < cans; ++can) {
        timeline_.after(can * canTime, [this, counter] {
            lineUpCan(counterPlace + Counter::iconPlace, [counter] { counter->countDown(); });
            // The can slips out from under the counter instead of crossing its number.
            counter->toFront();
        });
    }
    // The last can sets off one canTime earlier, so the counter drops as that can lands.
    timeline_.after(cans * canTime, [this, counter] { counter->dropAway(timeline_); });
}

void Tally::countCoins() {
    coinCounter_ = add<Counter>({.position = counterPlace}, coins_);
    spinningCoin_ = addSpinningCoin(*coinCounter_, game_.art, Counter::iconPlace);
    stack_ = add<CoinStack>({.position = {-wing(), fillingPlace.y}}, game_.art, game_.engine.random);
    fillingCan_ = add<FillingCan>({.position = fillingPlace}, game_.art);

    // With 12 coins, beats 0 to 11 throw them, beat 12 clears the stage and beats 13 to 30 are the
    // 18 missed ones.
    const int lastBeat = std::max(coins_, coinsPerLevel);
    beat(0);
    timeline_.repeat(coinTime, lastBeat, [this](int number) { beat(number); });

    // A full count sends its last can off on the final beat, and it must land before centerCans()
    // moves it again. With fewer coins, the last can has landed long before.
    const Millis lastFlight = coins_ >= coinsPerLevel ? canTime : 0ms;
    timeline_.after(lastBeat * coinTime + lastFlight, [this] {
        centerCans();
        finished.emit();
    });
}

/// The collected coins take a beat each, one beat clears the stage, and the missed coins take the rest.
void Tally::beat(int number) {
    const int inCan = number % coinsPerCan;
    // The can that was filled by the ten beats before leaves now: beat 10 sends the first, beat 20
    // the second.
    if (inCan == 0 && number > 0 && number <= coins_) lineUpCan(fillingPlace);

    if (number < coins_) {
        constexpr float share = 1.0f / coinsPerCan;
        coinCounter_->countDown();
        // The filling ends just before the next beat starts its own.
        fillingCan_->fill(timeline_, inCan * share, (inCan + 1) * share, coinTime - 1ms);
        throwCoin({0, -80});
    } else if (number == coins_) {
        fillingCan_->remove();
        spinningCoin_->pause();
        spinningCoin_->setFrame(1);
        coinCounter_->dropAway(timeline_);
    } else {
        throwCoin({});
        coinMissed.emit();
    }
}

void Tally::throwCoin(Vec2 target) {
    stack_->throwCoin(timeline_, target, coinTime);
    game_.sound.playSound(Sfx::cashRegister);
}

void Tally::lineUpCan(Vec2 from, Scope::Action onLanding) {
    // The size is read before the new can joins, so the first can stands at wing() and each later
    // one 20 further left.
    const Vec2 spot{wing() - 20.0f * lineUp_.size(), fillingPlace.y};
    lineUp_.push_back(addLargeCan(*this, game_.art, from));
    timeline_.tween(*lineUp_.back(), {.time = canTime, .position = spot}, std::move(onLanding));
}

void Tally::centerCans() {
    // Three cans get the steps 1, 0 and -1, which keeps the first can on the right, where it
    // landed.
    float stepsFromMiddle = (static_cast<float>(lineUp_.size()) - 1) / 2;
    for (const auto& can : lineUp_) {
        timeline_.tween(*can, {.time = canTime, .position = Vec2{stepsFromMiddle * (can->width() + 20), -140}});
        stepsFromMiddle -= 1;
    }
}

}  // namespace crag
