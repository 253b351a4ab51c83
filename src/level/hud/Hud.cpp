/*
 * Puts the level's title in the overlay and builds the rest of the HUD anew for each run. PlayMode
 * creates one group with the clock, the gauges and the messages, and DesignMode removes that group
 * and so all of them. The count of cans outlives the group in the game's common state.
 */
#include "level/hud/Hud.hpp"

#include "core/FontNames.hpp"
#include "level/LevelObject.hpp"
#include "level/hud/Gauges.hpp"
#include "level/hud/Messages.hpp"
#include "platform/display/Text.hpp"

namespace crag {
namespace {

class Hud final : public LevelObject {
public:
    Hud(Level& level, const std::optional<std::string>& levelTitle)
        : LevelObject(level), group_(layers().overLay->add<Group>({})), keepsCans_(levelTitle.has_value()) {
        const std::string title = levelTitle.value_or("Level " + std::to_string(game().common.currentLevel));
        group_->add<Text>({.position = {20, 150}, .anchor = anchor::topLeft}, title,
                          TextStyle{.font = font::timeBurner, .size = 42, .shadow = 2.5f});
        on<PlayMode>([this] { startRun(); });
        on<DesignMode>([this] { endRun(); });
    }

private:
    void startRun() {
        // A PlayMode during a run must not put a second set on top of the first.
        if (run_) return;
        run_ = group_->add<Group>({});
        addClock();
        run_->add<Gauges>({}, level());
        run_->add<Messages>({}, game());
    }

    void endRun() {
        // Has to precede the next run, whose gauge on an untimed level starts from this count.
        if (!keepsCans_) game().common.fuelPickupCollected = 0;
        run_.remove();
    }

    void addClock() {
        const auto clock = run_->add<Text>({.position = {game().screen().center().x, 35}},
                                           game().trackingTime.getLatestFormattedTime(), TextStyle{font::digital, 36});
        clock->scope().on<TrackTime>([clock](const TrackTime& tick) { clock->setText(tick.time); });
    }

    Ref<Group> group_;
    Ref<Group> run_;
    bool keepsCans_;  ///< The chained level goes on with the cans of the level before it.
};

}  // namespace

void addHud(Level& level, const std::optional<std::string>& levelTitle) {
    level.spawn<Hud>(levelTitle);
}

}  // namespace crag
