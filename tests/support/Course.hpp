// The fixture of the game's tests: build a small map, press, wait, look.
#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include <gmock/gmock.h>

#include "level/Commands.hpp"
#include "level/Identity.hpp"
#include "level/LevelEvents.hpp"
#include "playtest/Playtest.hpp"

namespace crag {

/// The game on its main menu, with photos switched off so that nothing is drawn.
class TestGame : public Playtest {
public:
    explicit TestGame(PlaytestSetup setup = {});

    /// Runs lines of a play script; one that does not hold throws.
    void script(const std::string& lines);

    /// The list fills with every such event from now on.
    template <class Event>
    const std::vector<Event>& record() {
        const auto events = std::make_shared<std::vector<Event>>();
        recording_.on<Event>([events](const Event& event) { events->push_back(event); });
        return *events;
    }

    bool unlocked(Achievement achievement) const;

    /// From the latest PauseMode until the next PlayMode or DesignMode.
    bool isFrozen() const { return frozen_; }

private:
    Scope recording_{engine().loop};
    const std::vector<UnlockAchievement>& achievements_ = record<UnlockAchievement>();
    bool frozen_ = false;
};

/// The game on a level made from a source in the form of assets/levels/README.md. It stands in for level 1, or for
/// level 21 when its theme is the desert, unless another number is given.
class Course : public TestGame {
public:
    explicit Course(const std::string& source, PlaytestSetup setup = {}, std::optional<int> number = {});

    void play() { tapPlayOrStop(); }
    void stop() { tapPlayOrStop(); }
    void restart() { tapClearOrRestart(); }
    void hold(Key which) { key(which, true); }
    void release(Key which) { key(which, false); }

    /// False when the run still lasts after that long.
    bool runUntilFinished(Millis limit = 30s);

    /// Holds right until the vehicle is past this x, and lets go. False when it does not get there.
    bool driveTo(float x, Millis limit = 30s);

    Vec2 velocity() { return cart()->body().velocity(); }

    /// Everything on the course that has this contact identity, back to front.
    std::vector<Ref<Node>> find(std::string_view id);

    /// A node's box, in map coordinates.
    Rect boundsOnMap(const Node& node);
};

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace crag
