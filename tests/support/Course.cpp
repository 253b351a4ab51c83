/*
 * Lets a test drive the whole game. TestGame listens to the game's events and runs play scripts;
 * Course puts a compiled map in the place of a numbered level and opens it.
 */
#include "support/Course.hpp"

#include <sstream>

#include <fmt/core.h>

#include "levelsource/Compile.hpp"
#include "playtest/Script.hpp"

namespace crag {
namespace {

// A node comes before its children, and a match does not end the search below it, so matches
// inside a match are found as well.
void collect(Node& node, std::string_view id, std::vector<Ref<Node>>& found) {
    if (idOf(node) == id) found.emplace_back(node);
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (const auto& child : group->children()) collect(*child, id, found);
    }
}

}  // namespace

TestGame::TestGame(PlaytestSetup setup) : Playtest(std::move(setup)) {
    game().settings.capturePhotos.text = "off";
    recording_.on<PauseMode>([this] { frozen_ = true; });
    recording_.on<PlayMode>([this] { frozen_ = false; });
    recording_.on<DesignMode>([this] { frozen_ = false; });
}

void TestGame::script(const std::string& lines) {
    std::istringstream in(lines);
    runScript(*this, in, std::cout);
}

// A post that merely reveals the achievement does not count.
bool TestGame::unlocked(Achievement achievement) const {
    return std::ranges::any_of(achievements_, [&](const UnlockAchievement& posted) {
        return posted.achievementId == achievement && !posted.reveal;
    });
}

Course::Course(const std::string& source, PlaytestSetup setup, std::optional<int> number) : TestGame(std::move(setup)) {
    // The word may stand anywhere in the source. A number given by the caller wins over it.
    const int level = number.value_or(source.find("desert") == source.npos ? 1 : 21);
    const std::string name = fmt::format("LevelData/{}/Level_{}", nameOf(themeOfLevel(level)), level);
    // Has to come before openLevel, which is to find this map under the level's name.
    game().maps.put(readLevelMap(name, levelsource::compileLevel(source), game().art));
    openLevel(level);
}

bool Course::runUntilFinished(Millis limit) {
    return until([this] { return ending().has_value(); }, limit);
}

bool Course::driveTo(float x, Millis limit) {
    hold(Key::right);
    const bool stopped = until([&] { return ending() || position().x > x; }, limit);
    release(Key::right);
    // A run that has ended gives false, even when the vehicle is past x by then.
    return stopped && !ending();
}

std::vector<Ref<Node>> Course::find(std::string_view id) {
    std::vector<Ref<Node>> found;
    collect(*level().layers.world, id, found);
    return found;
}

Rect Course::boundsOnMap(const Node& node) {
    Rect bounds = (level().layers.world->contentTransform().inverse() * node.contentTransform())(node.box());
    bounds.y -= level().yOffset;
    return bounds;
}

}  // namespace crag
