/*
 * Checks when contacts between bodies begin and end, and which nodes hear of it. `watched` logs
 * what a node hears, and `heardInAStep` makes one step and empties the log, so an expectation
 * names what came since the log was last taken. Changes are made between steps, and their effects
 * are looked for in the step that follows.
 */
#include "TestEngine.hpp"

namespace crag {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 square{100, 100};
const BodyDef fixedBody{.type = BodyType::fixed};
const BodyDef probeBody{.sensor = true};

class ContactTest : public EngineTest {
protected:
    // Without gravity an untouched body stays in place and can fall asleep.
    ContactTest() { physics.setGravity({}); }

    Ref<Node> watched(const std::string& name, const Ref<Node>& node) {
        // The name is captured by value, since the caller's string may be a temporary that is gone
        // when a contact comes.
        scope.listen(node->contacted, [=, this](const Contact& contact) {
            log.push_back(name + (contact.began ? " began" : " ended"));
        });
        return node;
    }

    /// Sorted, since it is open which of two partners hears first.
    std::vector<std::string> heardInAStep() {
        step();
        std::ranges::sort(log);
        return takeLog();
    }
};

TEST_F(ContactTest, EveryBeginningGetsOneEndAfterTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(Node&)> change;
        std::vector<std::string> heard;
    };
    // A removed node no longer hears its own end. Two fixed bodies have no contact, so fixing `a`
    // ends it. A new body ends the old contact and begins another in the same step, while turning
    // solid interrupts nothing.
    const Case cases[] = {
        {"moved", [](Node& a) { a.setX(500); }, {"a ended", "b ended"}},
        {"removed", [](Node& a) { a.remove(); }, {"b ended"}},
        {"body removed", [](Node& a) { a.removeBody(); }, {"a ended", "b ended"}},
        {"switched off", [](Node& a) { a.body().setActive(false); }, {"a ended", "b ended"}},
        {"fixed", [](Node& a) { a.body().setType(BodyType::fixed); }, {"a ended", "b ended"}},
        {"body replaced", [](Node& a) { a.addBody(probeBody); }, {"a began", "a ended", "b began", "b ended"}},
        {"made solid", [](Node& a) { a.body().setSensor(false); }, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto a = watched("a", addBody({}, square, probeBody));
        const auto b = watched("b", addBody({}, square, {.type = BodyType::fixed, .sensor = true}));
        EXPECT_THAT(heardInAStep(), ElementsAre("a began", "b began"));
        // Long enough to fall asleep, which the next line makes sure of: the change has to be
        // noticed although the body is at rest.
        run(120);
        ASSERT_FALSE(a->body().isAwake());
        each.change(*a);
        EXPECT_THAT(log, IsEmpty());
        EXPECT_EQ(heardInAStep(), each.heard);
        // Both nodes go, so neither is left to log an end into the next case.
        a.remove();
        b.remove();
    }
}

TEST_F(ContactTest, ASleepingSensorNoticesWhatOthersDoInTheVeryNextStep) {
    watched("probe", addBody({}, square, probeBody));
    const auto afterSleep = [this](const Scope::Action& change) {
        // The log is not emptied before the change, so a stray contact during these steps would
        // show up in the result as well.
        run(120);
        change();
        step();
        return takeLog();
    };
    // Lives through all the calls below, which depend on their order: each starts from the wall as
    // the last one left it.
    Ref<Node> wall;
    EXPECT_THAT(afterSleep([&] { wall = addBody({}, square, fixedBody); }), ElementsAre("probe began"));
    EXPECT_THAT(afterSleep([&] { wall->setX(500); }), ElementsAre("probe ended"));
    EXPECT_THAT(afterSleep([&] { wall->setX(50); }), ElementsAre("probe began"));
    EXPECT_THAT(afterSleep([&] { wall->body().setActive(false); }), ElementsAre("probe ended"));
    EXPECT_THAT(afterSleep([&] { wall->body().setActive(true); }), ElementsAre("probe began"));
    // A change of type ends the contact and begins it anew within one step. The log is unsorted
    // here, so the end must come first.
    EXPECT_THAT(afterSleep([&] { wall->body().setType(BodyType::dynamic); }),
                ElementsAre("probe ended", "probe began"));
}

TEST_F(ContactTest, ThereIsOneContactForEachElementHoweverManyPiecesItHas) {
    const shape::Polygon cup{{{0, 0}, {20, 0}, {20, 80}, {80, 80}, {80, 0}, {100, 0}, {100, 100}, {0, 100}}};
    const shape::Polygon lid{{{0, -60}, {100, -60}, {50, -30}}};
    const auto body = addBody({}, square, {.type = BodyType::fixed, .shape = cup, .more = {{.shape = lid}}});
    const auto probe = addBody({-40, -40}, {4, 4}, probeBody);
    scope.listen(body->contacted, [&](const Contact& contact) {
        EXPECT_TRUE(contact.other == probe);
        log.push_back((contact.began ? "+" : "-") + std::to_string(contact.element));
    });
    // The shape counts from the corner of the square and the places from its centre, so {0, 40} is
    // {50, 90} in the shape, the base of the cup. The first four places are left wall, base, right
    // wall and left wall, all of one element, which thus begins only once. {0, 0} lies in the
    // hollow, and {0, -100} in the lid.
    for (const Vec2 place : {Vec2{-40, -40}, {0, 40}, {40, -40}, {-40, -40}, {0, 0}, {0, -100}}) {
        probe->setPosition(place);
        step();
    }
    EXPECT_THAT(log, ElementsAre("+1", "-1", "+2"));
}

TEST_F(ContactTest, FiltersAndJointsKeepBodiesApart) {
    // Both sides have to agree to a contact. The probe's mask of 1 leaves out category 4 of the
    // first body, and the second body's mask of 1 leaves out the probe's category 2. The third is
    // kept apart by the joint alone.
    const auto probe = watched("probe", addBody({}, square, {.filter = {.category = 2, .mask = 1}, .sensor = true}));
    addBody({}, square, {.type = BodyType::fixed, .filter = {.category = 4}});
    addBody({}, square, {.type = BodyType::fixed, .filter = {.mask = 1}});
    Joint pin = physics.join(*probe, *addBody({}, square, fixedBody), joint::Pivot{});
    EXPECT_THAT(heardInAStep(), IsEmpty());
    pin.remove();
    // A single beginning shows that the two filtered bodies are still kept apart.
    EXPECT_THAT(heardInAStep(), ElementsAre("probe began"));
}

TEST_F(ContactTest, NothingIsHeardOrMovedWhilePausedAndNothingIsLost) {
    const auto probe = watched("probe", addBody({}, square, probeBody));
    // Pauses in the middle of a step: the probe touches two bodies, and the second beginning has
    // to wait.
    const Handle pausing = scope.listen(probe->contacted, [this] { physics.pause(); });
    addBody({}, square, fixedBody);
    const auto wall = addBody({}, square, fixedBody);
    EXPECT_THAT(heardInAStep(), ElementsAre("probe began"));
    // Otherwise the beginning still owed would pause the physics again.
    pausing.cancel();
    wall.remove();
    probe->body().applyForce({1000, 0}, {});
    EXPECT_THAT(heardInAStep(), IsEmpty());
    physics.start();
    // Whichever body was heard first, one beginning is still owed, and so is the end of the wall
    // removed meanwhile.
    EXPECT_THAT(heardInAStep(), ElementsAre("probe began", "probe ended"));
    // The force was applied during the pause and must not move the probe afterwards.
    EXPECT_EQ(probe->position(), Vec2{});
}

}  // namespace
}  // namespace crag
