#include "playtest/Monkey.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "playtest/Playtest.hpp"
#include "ui/SquareButton.hpp"

namespace crag {
namespace {

class Monkey {
public:
    explicit Monkey(Playtest& playtest)
        : playtest_(playtest),
          input_(playtest.engine().stage.input),
          screen_(playtest.engine().screen.size),
          random_(playtest.engine().random.between(0, 1 << 30)) {}

    void act() {
        for (int id = 0; id < std::ssize(fingers_); ++id) fingers_[id].framesLeft > 0 ? goOn(id) : maybeBegin(id);
        press_ ? holdKey() : maybePressKey();
    }

private:
    /// Those that come back to where the finger last was make double taps, long presses on a piece that was just
    /// dropped, and turns of its handle.
    enum class Gesture { tap, tapAgain, tapBeside, hold, holdAgain, drag, dragOn };
    static constexpr Gesture gestures[]{Gesture::tap,       Gesture::tap,   Gesture::tap,       Gesture::tapAgain,
                                        Gesture::tapBeside, Gesture::hold,  Gesture::holdAgain, Gesture::drag,
                                        Gesture::drag,      Gesture::dragOn};

    static bool isAgain(Gesture gesture) {
        return gesture == Gesture::tapAgain || gesture == Gesture::holdAgain || gesture == Gesture::dragOn;
    }

    struct Finger {
        Vec2 position;
        Vec2 stride;
        int framesLeft = 0;
        bool dragged = false;  ///< In its latest gesture.
    };

    struct KeyPress {
        Key key;
        int framesLeft;
    };

    /// Buttons and the palette line the top and the bottom, so touches favour those, and the back button at the top
    /// left, which is the only way out of some screens.
    Vec2 somewhere() {
        const Vec2 anywhere = screen_ * Vec2{random_.fraction(), random_.fraction()};
        const Vec2 places[]{anywhere,
                            anywhere,
                            anywhere,
                            {anywhere.x, screen_.y - 80},
                            {anywhere.x / 3, screen_.y - 80},
                            {screen_.x - anywhere.x / 4, anywhere.y / 3},
                            anywhere / 6};
        return random_.pick(places);
    }

    /// Within reach of the buttons that a held piece offers around itself.
    Vec2 beside(Vec2 place) {
        constexpr Vec2 reach{260, 200};
        const Vec2 point = place + reach * Vec2{2 * random_.fraction() - 1, 2 * random_.fraction() - 1};
        return {std::clamp(point.x, 0.0f, screen_.x), std::clamp(point.y, 0.0f, screen_.y)};
    }

    void maybeBegin(int id) {
        if (!random_.oneIn(id == 0 ? 10 : 60)) return;
        using enum Gesture;
        Finger& finger = fingers_[id];
        // A piece that was just dropped is often held next, for the buttons that it then offers.
        const Gesture gesture = finger.dragged && random_.oneIn(3) ? holdAgain : random_.pick(gestures);
        const Vec2 last = finger.position;
        const Vec2 start = gesture == tapBeside ? beside(last) : isAgain(gesture) ? last : somewhere();
        // Within a level the back button leaves it at once, so there it is pressed seldom.
        if (backButton_.contains(start) && playtest_.findLevel() && !random_.oneIn(30)) return;

        finger.position = start;
        finger.dragged = gesture == drag || gesture == dragOn;
        Vec2 goal = start;
        if (gesture == hold || gesture == holdAgain) {
            finger.framesLeft = random_.between(20, 90);  // Mostly past a long press.
        } else if (finger.dragged) {
            finger.framesLeft = random_.between(5, 60);
            goal = gesture == drag ? somewhere() : beside(last);
        } else {
            finger.framesLeft = 1;
        }
        finger.stride = (goal - start) / static_cast<float>(finger.framesLeft);
        input_.touch(id, Phase::began, start);
    }

    void goOn(int id) {
        Finger& finger = fingers_[id];
        finger.position += finger.stride;
        if (finger.stride != Vec2{}) input_.touch(id, Phase::moved, finger.position);
        if (--finger.framesLeft > 0) return;
        input_.touch(id, random_.oneIn(20) ? Phase::cancelled : Phase::ended, finger.position);
    }

    /// Mostly driving. The back key leaves a level at once, so it comes seldom.
    void maybePressKey() {
        if (!random_.oneIn(20)) return;
        using enum Key;
        constexpr Key driving[]{right, right, right, d, left, a};
        constexpr Key volume[]{volumeUp, volumeDown};
        if (random_.oneIn(100)) {
            press_ = {back, random_.between(1, 10)};
        } else if (random_.oneIn(10)) {
            press_ = {random_.pick(volume), random_.between(1, 60)};
        } else {
            press_ = {random_.pick(driving), random_.between(5, 180)};
        }
        input_.key(press_->key, true);
    }

    void holdKey() {
        if (--press_->framesLeft > 0) return;
        input_.key(press_->key, false);
        press_.reset();
    }

    Playtest& playtest_;
    Input& input_;
    Vec2 screen_;
    Random random_;
    Rect backButton_ = Rect::at({}, Vec2::both(SquareButton::cornerInset + tuning::buttonSize / 2));
    std::array<Finger, 3> fingers_;
    std::optional<KeyPress> press_;
};

}  // namespace

void runMonkey(Playtest& playtest, int frames) {
    Monkey monkey(playtest);
    for (; frames > 0; --frames) {
        monkey.act();
        if (frames == 1) playtest.engine().stage.input.releaseAll();
        playtest.step();
    }
}

}  // namespace crag
