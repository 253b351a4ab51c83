/*
 * Turns a node to press or a point to bring into view into finger touches, which the stage's input
 * handles at once without a step of the game. A spot is used only after a hit test shows that the
 * touch would reach the wanted receiver. The first finger stays down from a press until it is
 * lifted, while each swipe is a whole gesture of the second.
 */
#include "playtest/Hand.hpp"

#include "platform/base/Error.hpp"

namespace crag {
namespace {

constexpr float longestSwipe = 100;

/// Clear of the buttons and the bottom strip by more than a swipe.
Rect panningArea(const Screen& screen) {
    constexpr Vec2 margin = Vec2::both(tuning::bottomBlockSize + longestSwipe + 10);
    return Rect::at(margin, screen.size - margin * 2);
}

}  // namespace

Vec2 Hand::press(const Node& node) {
    const Vec2 point = pointFor(&node, node.contentTransform(), node.box());
    touch(firstFinger, Phase::began, point);
    return point;
}

// Each round swipes at most 100 along either axis, so a point 300 away asks for 150 and gets 100.
// It ends once a swipe shifts the world by 1 or less, which covers both arrival and a camera that
// can go no further.
void Hand::reveal(Vec2 worldPoint) {
    const Group& world = *level_.layers.world;
    const auto limited = [](float length) { return std::clamp(length, -longestSwipe, longestSwipe); };
    Vec2 before;
    do {
        before = world.position();
        // Half the way, since the course moves up to twice as far as the finger.
        const Vec2 way = (level_.game.screen().center() - world.localToContent(worldPoint)) / 2;
        swipe({limited(way.x), limited(way.y)});
    } while ((world.position() - before).length() > 1);
}

void Hand::swipe(Vec2 by) {
    const Vec2 start = pointFor(nullptr, {}, panningArea(level_.game.screen()));
    touch(secondFinger, Phase::began, start);
    touch(secondFinger, Phase::moved, start + by);
    touch(secondFinger, Phase::ended, start + by);
}

const Node* Hand::receiverAt(Vec2 point) const {
    std::vector<Ref<Node>> hits;
    stage_.root().collectHits(point, true, hits);
    const auto first = std::ranges::find_if(hits, [](const Ref<Node>& hit) { return hit->touched.hasListeners(); });
    return first == hits.end() ? nullptr : &**first;
}

// Tries up to 49 spots, row by row from the middle outwards, and takes the first on the screen
// whose receiver is exactly this one. For a null receiver that is a spot where no listening node
// is hit.
Vec2 Hand::pointFor(const Node* receiver, const Transform& toScreen, Rect area) const {
    constexpr float middleFirst[]{0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f};
    const Rect screen = Rect::at({}, level_.game.screen().size);
    for (const float y : middleFirst) {
        for (const float x : middleFirst) {
            const Vec2 point = toScreen(area.point({x, y}));
            if (screen.contains(point) && receiverAt(point) == receiver) return point;
        }
    }
    throw Error("no finger can reach it: something else lies in front");
}

void Hand::touch(int finger, Phase phase, Vec2 point) {
    stage_.input.touch(finger, phase, point);
    stage_.input.deliver();
}

}  // namespace crag
