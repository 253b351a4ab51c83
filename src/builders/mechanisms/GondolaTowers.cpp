// A gondola is placed as two towers. The first waits for the second, which strings the cable and hangs the car on it.
#include "builders/Builders.hpp"
#include "builders/mechanisms/Gondola.hpp"
#include "core/Misc.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

/// From a tower's bottom-left corner.
constexpr Vec2 leftPulley{185, -169};
constexpr Vec2 rightPulley{11, -169};

struct WaitingTowers {
    std::map<std::string, Placement> byPairID;
};

void addTower(Level& level, const Placement& record, std::string_view frame) {
    const auto tower =
        level.layers.dynamicFront->add<Image>(standingAt(record), level.game.art.frame("gondola", frame));
    identityOf(*tower).id = "tower";
}

void drawCable(Level& level, const Cable& cable) {
    constexpr Vec2 twist{8, 10};
    const Pose pose{.position = cable.from, .anchor = anchor::left, .rotation = angleOf(cable.from, cable.to)};
    const Pattern strands{level.game.art.picture("gondola/chain"), twist};
    level.layers.dynamicFront->add<Rectangle>(pose, Vec2{cable.length(), twist.y}, strands)->toBack();
}

void connect(Level& level, const Placement& left, const Placement& right) {
    const Cable cable{left.position + leftPulley, right.position + rightPulley};
    if (cable.span() <= 0) return;
    drawCable(level, cable);

    // Where both towers have a setting, the left one's holds.
    Properties::Values settings = left.properties.all();
    settings.insert(right.properties.all().begin(), right.properties.all().end());
    level.spawn<Gondola>(cable, Properties{std::move(settings)});
}

}  // namespace

void builders::gondola(Level& level, const Placement& record) {
    auto& waiting = level.shared<WaitingTowers>().byPairID;
    const auto [partner, isFirst] = waiting.try_emplace(record.properties.text("pairID", "1"), record);
    addTower(level, record, isFirst ? "leftTower" : "rightTower");
    if (!isFirst) connect(level, waiting.extract(partner).mapped(), record);
}

}  // namespace crag
