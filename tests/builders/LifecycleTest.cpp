/*
 * Runs each kind of level object through a freeze, a stop and a restart, and compares what is
 * alive afterwards with what was alive while designing. Kind describes a small course, courseOf
 * turns it into level source, and Live takes the counts that are compared. One Course serves both
 * rounds of a kind, so anything left over from the first round would also show in the second.
 */
#include <fmt/core.h>

#include "support/Course.hpp"

namespace crag {
namespace {

/// What a course holds, as the playtest reports it.
struct Live {
    // Only totals are kept, so a mismatch tells how many things were left and of what sort, but
    // not which.
    int nodes = 0;
    int bodies = 0;
    Loop::Counts loop;

    static Live of(Course& course) {
        return {course.engine().stage.countNodes(), course.engine().physics.countBodies(), course.engine().loop.live()};
    }

    bool operator==(const Live& other) const {
        return nodes == other.nodes && bodies == other.bodies && loop.timers == other.loop.timers &&
               loop.tweens == other.loop.tweens && loop.listeners == other.loop.listeners;
    }
};

// GoogleTest finds this operator by the argument's type and prints both sides with it when
// EXPECT_EQ fails.
std::ostream& operator<<(std::ostream& out, const Live& live) {
    return out << fmt::format("{} nodes, {} bodies, {} timers, {} tweens, {} listeners", live.nodes, live.bodies,
                              live.loop.timers, live.loop.tweens, live.loop.listeners);
}

struct Kind {
    const char* name;
    // The first character lands in the third cell, x 200. In "....D" the drum is thus in the cell
    // from 600 to 700.
    std::string things;   ///< Cells of the vehicle's row after the vehicle, each thing standing on the road.
    std::string objects;  ///< Object lines.
    std::string surface = std::string(30, '#');
    std::string design;  ///< Play-script lines that place the player's pieces.
};

/// The road is at y 400 and 3000 long, with two rows of air above the vehicle's.
std::string courseOf(const Kind& kind) {
    // Three rows like this and the vehicle's row, each 100 high, put the road at 400.
    const std::string air(kind.surface.size(), '.');
    std::string row = ".V" + kind.things;
    // Pads the row to the width of the surface; anything longer would be cut off.
    row.resize(air.size(), '.');
    // The last row is solid whatever the surface is, so a gap such as the bridge's is a pit with a
    // floor at 500 and not a hole.
    return "grass\nbare\n|" + air + "|\n|" + air + "|\n|" + air + "|\n|" + row + "|\n|" + kind.surface + "|\n|" +
           std::string(kind.surface.size(), '#') + "|\n" + kind.objects;
}

const Kind kinds[]{
    {"ground pieces", "", "plank 600 400\nramp200x66 1100 400 loose\n"},
    {"mud and water", "", "", "####%%%####~~~~###############"},
    {"water", "", "water 700 400\n"},
    {"hazard and sign", "", "hazard 700 300 width=200 height=100\nsign 500 450 \"Hold on!\"\n"},
    {"trampoline", "", "trampoline 600 400\n"},
    {"drum", "....D", ""},
    {"pickups and flag", "..C..o..o...............P", ""},
    {"end platform", "", "endPlatform 1500 400\n"},
    {"crusher", "", "crusher 700 250\n"},
    {"lift", "", "lift 700 400 maxHeight=150\n"},
    {"gondola", "", "gondola 800 400 1800 400 angularDamping=10\n"},
    {"bridge", "", "bridge 700 430 width=400\n", "#######....###################"},
    {"rocks", "", "rocks 600 100\n"},
    {"harpoon", "...H", ""},
    {"cannon", "", "cannon 1400 400 rotation=270\ncannon 1600 400 cannonMode=follow rocketMode=guided\n"},
    {"minigun", "", "minigun 1300 400\n"},
    {"grenade", "", "grenade 700 330\n"},
    {"fire", "", "fire 700 400 width=200\n"},
    {"speed pad", "...>", ""},
    {"feather", "...f", ""},
    {"shrink", "...s", ""},
    {"shield", "...S", ""},
    {"stopwatch", "...w", ""},
    {"vortex", "...@", ""},
    {"emp", "", "emp 500 400\ncannon 1200 400 rotation=270\nminigun 900 400\n"},
    {"placed launcher", "", "offer launcher\n", std::string(30, '#'), "place userNormal 550 398\n"},
    {"placed pieces", "", "offer drum\noffer trampoline\noffer speedPad\n", std::string(30, '#'),
     "place steelDrum 500 398\nplace trampoline 900 398\nplace fastForward 700 398\n"},
};

// Lets go of the key at the end, so that no input is carried into the stop or restart that
// follows.
void drive(Course& course, Millis time) {
    course.hold(Key::right);
    course.wait(time);
    course.release(Key::right);
}

/// Whatever happens to it, a level object leaves nothing behind once the run is stopped.
TEST(EveryKind, LeavesNothingBehindAfterFreezesStopsAndRestarts) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Course course(courseOf(kind));
        course.script(kind.design);
        course.wait(2s);
        // Taken after the player's pieces are placed and things have settled, as those pieces stay
        // when a run stops and belong to the baseline.
        const Live designing = Live::of(course);

        course.play();
        drive(course, 2000ms);
        // The freeze falls in the middle of the run, so that timers, tweens and effects already
        // started have to survive being halted and resumed before the stop clears them.
        course.game().post(PauseMode{});
        course.wait(300ms);
        course.game().post(PlayMode{});
        drive(course, 600ms);
        course.stop();
        // Gives whatever fades out or ends with a delay the time to go before the count.
        course.wait(2s);
        EXPECT_EQ(Live::of(course), designing) << "after a freeze and a stop";

        course.play();
        drive(course, 2000ms);
        // Restarts with the run still going, so the objects of the old run have to be cleared
        // while new ones are set up.
        course.restart();
        drive(course, 900ms);
        // The vehicle may have been lost by now. A run that is already ending gets back to
        // designing by itself within the wait below.
        if (!course.ending()) course.stop();
        course.wait(2s);
        EXPECT_EQ(Live::of(course), designing) << "after a restart";
    }
}

}  // namespace
}  // namespace crag
