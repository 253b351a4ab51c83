/*
 * Gives the tests a level whose vehicle position they know, and wraps what they share: finding
 * nodes by id, freezing and resuming the world, and staging an EMP strike. The private ground()
 * builds the rows, and the constructor adds the object lines after them before the base class gets
 * the whole source.
 */
#pragma once

#include "support/Course.hpp"

namespace crag {

/// Flat ground 3000 long whose surface is at y 1000, with these object lines on it. The vehicle rests at (670, 930).
class FiringRange : public Course {
public:
    explicit FiringRange(const std::string& objects) : Course(ground() + objects) {}

    bool has(std::string_view id) { return !find(id).empty(); }
    // A matching node must exist already, or at(0) fails; use untilThereIs for one that appears
    // later.
    Ref<Node> first(std::string_view id) { return find(id).at(0); }
    bool untilThereIs(std::string_view id, Millis limit = 10s) {
        return until([&] { return has(id); }, limit);
    }

    void freezeWorld() { game().post(PauseMode{}); }
    void resumeWorld() { game().post(PlayMode{}); }
    void shieldVehicle(bool on) {
        using enum command::ShieldCollision::Action;
        game().post(CustomCollision{command::ShieldCollision{on ? follow : end}});
    }

    /// As the EMP does it: within a freeze.
    void strike(Node& target) {
        freezeWorld();
        reactionsOf(target).emp.emit(0.4f);
        wait(500ms);
        resumeWorld();
    }

    int loopingEffects() {
        constexpr int firstEffectChannel = 7;
        int count = 0;
        for (int number = firstEffectChannel; number <= Audio::lastChannel; ++number) {
            const AudioChannel& channel = engine().audio.channel(number);
            count += channel.isBusy() && channel.loops();
        }
        return count;
    }

private:
    static std::string ground() {
        const auto row = [](char cell) { return '|' + std::string(30, cell) + "|\n"; };
        std::string source = "grass\nbare\n";
        for (int i = 0; i < 9; ++i) source += row('.');
        // Index 0 is the bar, so index 7 is the seventh cell, x 600 to 700. Ten rows of 100 put
        // the surface at 1000.
        return source + row('.').replace(7, 1, "V") + row('#');
    }
};

}  // namespace crag
