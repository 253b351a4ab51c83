/*
 * Describes the game as JSON from one table of named readers. `stateOf` runs the whole table and
 * `fieldOf` a single entry, so printed states, conditions and traces agree on names and values.
 * Fields that need the vehicle are null while there is none, which lets the state be read outside
 * a level too.
 */
#include "playtest/State.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "level/Identity.hpp"
#include "playtest/Playtest.hpp"

namespace crag {
namespace {

using Json = nlohmann::ordered_json;

struct Field {
    std::string_view name;
    Json (*read)(Playtest&);
    bool needsVehicle = false;

    // Testing the cart first keeps a reader from using an empty one, or from calling `level()`,
    // which throws when no level is on the screen.
    Json of(Playtest& playtest) const { return needsVehicle && !playtest.cart() ? Json{} : read(playtest); }
};

Json rounded(float value) {
    // Widened first so that the JSON holds the double nearest to two decimals: 12.3456 becomes
    // 1234.56, then 1235, then 12.35. A float result would print with stray digits.
    return std::round(static_cast<double>(value) * 100) / 100;
}

Json liveCounts(Playtest& p) {
    const Loop::Counts counts = p.engine().loop.live();
    return {{"nodes", p.engine().stage.countNodes()},
            {"bodies", p.engine().physics.countBodies()},
            {"timers", counts.timers},
            {"tweens", counts.tweens},
            {"listeners", counts.listeners}};
}

/// The top of the moving deck of the lift nearest the vehicle, in map coordinates; none without a lift.
Json liftDeck(Playtest& p) {
    const Level& level = p.level();
    const Vec2 car = p.position();
    std::optional<Vec2> nearest;
    for (const auto& node : level.layers.dynamic->children()) {
        if (identityOf(*node).id != "platformlift" || !node->body() || node->body().type() != BodyType::dynamic)
            continue;
        const Vec2 top = node->bounds().point(anchor::top) - Vec2{0, level.yOffset};
        // Both points are in map coordinates. With tops 300 and 120 away the second replaces the
        // first, and of two equally near the earlier child stays.
        if (!nearest || (top - car).length() < (*nearest - car).length()) nearest = top;
    }
    return nearest ? rounded(nearest->y) : Json{};
}

// The order here is the order in which the state is printed. A closing `true` marks a reader that
// relies on the vehicle; the others must cope without a level, as `running` does by asking
// `findLevel` first.
constexpr Field fields[]{
    {"frame", [](Playtest& p) -> Json { return p.engine().loop.frame(); }},
    {"scene", [](Playtest& p) -> Json { return p.sceneName(); }},
    {"level", [](Playtest& p) -> Json { return p.game().common.currentLevel; }},
    {"mode", [](Playtest& p) -> Json { return p.game().common.playMode == Mode::play ? "play" : "design"; }},
    {"running", [](Playtest& p) -> Json { return p.findLevel() && p.level().isRunning(); }},
    {"x", [](Playtest& p) { return rounded(p.position().x); }, true},
    {"y", [](Playtest& p) { return rounded(p.position().y); }, true},
    {"vx", [](Playtest& p) { return rounded(p.cart()->body().velocity().x); }, true},
    {"vy", [](Playtest& p) { return rounded(p.cart()->body().velocity().y); }, true},
    {"rotation", [](Playtest& p) { return rounded(p.cart()->rotation()); }, true},
    {"scale", [](Playtest& p) { return rounded(p.cart()->scale().x); }, true},
    {"grounded", [](Playtest& p) -> Json { return p.level().player.grounded; }, true},
    {"held", [](Playtest& p) -> Json { return p.level().player.lockedCar || !p.cart()->body(); }, true},
    {"cans", [](Playtest& p) -> Json { return p.game().common.fuelPickupCollected; }},
    {"coins", [](Playtest& p) -> Json { return p.game().common.coin.value_or(0); }},
    {"lift", liftDeck, true},
    {"result", [](Playtest& p) { return p.ending() ? Json(p.won() ? "won" : "lost") : Json{}; }},
    {"message", [](Playtest& p) { return p.message().empty() ? Json{} : Json(p.message()); }},
    {"texts", [](Playtest& p) -> Json { return p.texts(); }},
    {"live", liveCounts},
};

}  // namespace

Json stateOf(Playtest& playtest) {
    Json state;
    for (const Field& field : fields) state[std::string(field.name)] = field.of(playtest);
    return state;
}

Json fieldOf(Playtest& playtest, std::string_view name) {
    // `live.nodes` splits at its first dot into the field `live` and the part `nodes`. Without a
    // dot, `substr` keeps the whole name.
    const std::size_t dot = name.find('.');
    const auto field = std::ranges::find(fields, name.substr(0, dot), &Field::name);
    if (field != std::end(fields)) {
        const Json value = field->of(playtest);
        if (dot == name.npos) return value;
        // `contains` is false for anything but an object, so a part asked of a plain number ends
        // in the same error as an unknown name.
        if (const std::string part(name.substr(dot + 1)); value.contains(part)) return value[part];
    }
    throw Error(fmt::format("the state has no field \"{}\"", name));
}

}  // namespace crag
