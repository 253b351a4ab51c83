#include "playtest/Monkey.hpp"

#include <array>

#include "playtest/Playtest.hpp"

namespace crag {
namespace {

class Monkey {
public:
    explicit Monkey(Engine& engine)
        : input_(engine.stage.input), screen_(engine.screen.size), random_(engine.random.between(0, 1 << 30)) {}

    void act() {
        for (int id = 0; id < std::ssize(fingers_); ++id) fingers_[id].framesLeft > 0 ? goOn(id) : maybeBegin(id);
        if (random_.oneIn(30)) changeKey();
    }

private:
    struct Finger {
        Vec2 position;
        Vec2 stride;
        int framesLeft = 0;
    };

    /// Buttons and the palette line the top and the bottom, so touches favour those.
    Vec2 somewhere() {
        const Vec2 anywhere = screen_ * Vec2{random_.fraction(), random_.fraction()};
        const Vec2 places[]{anywhere,
                            anywhere,
                            anywhere,
                            {anywhere.x, screen_.y - 80},
                            {anywhere.x / 3, screen_.y - 80},
                            {screen_.x - anywhere.x / 4, anywhere.y / 3}};
        return random_.pick(places);
    }

    void maybeBegin(int id) {
        if (!random_.oneIn(id == 0 ? 10 : 60)) return;
        Finger& finger = fingers_[id];
        // Coming back to the same place makes double taps, and long presses on a piece that was just dropped.
        if (!random_.oneIn(3)) finger.position = somewhere();
        const bool taps = random_.oneIn(2);
        finger.framesLeft = taps ? 1 : random_.between(5, 60);
        const Vec2 goal = taps || random_.oneIn(3) ? finger.position : somewhere();
        finger.stride = (goal - finger.position) / static_cast<float>(finger.framesLeft);
        input_.touch(id, Phase::began, finger.position);
    }

    void goOn(int id) {
        Finger& finger = fingers_[id];
        finger.position += finger.stride;
        if (finger.stride != Vec2{}) input_.touch(id, Phase::moved, finger.position);
        if (--finger.framesLeft > 0) return;
        input_.touch(id, random_.oneIn(20) ? Phase::cancelled : Phase::ended, finger.position);
    }

    void changeKey() {
        using enum Key;
        constexpr Key driving[]{right, right, right, d, left, a};
        constexpr Key device[]{back, volumeUp, volumeDown};
        input_.key(random_.oneIn(8) ? random_.pick(device) : random_.pick(driving), random_.oneIn(2));
    }

    Input& input_;
    Vec2 screen_;
    Random random_;
    std::array<Finger, 3> fingers_;
};

}  // namespace

void runMonkey(Playtest& playtest, int frames) {
    Monkey monkey(playtest.engine());
    for (; frames > 0; --frames) {
        monkey.act();
        if (frames == 1) playtest.engine().stage.input.releaseAll();
        playtest.step();
    }
}

}  // namespace crag
