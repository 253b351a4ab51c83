/*
 * Carries out sign-in, achievements, leaderboards and saved games through the games service, and
 * shows progress and errors on the waiting overlay. Login starts the service and then signs in; a
 * loggedIn report opens the listener for UnlockAchievement events, and outside of that nothing
 * here handles them. Saving writes the whole progress as JSON into a slot, and loading reads it
 * back and returns the game to the first theme.
 */
#include "online/Gpgs.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "core/Game.hpp"
#include "online/Achievements.hpp"
#include "services/ServiceConfig.hpp"
#include "services/games/GamesService.hpp"
#include "ui/Waiting.hpp"

namespace crag {
namespace {

constexpr const char* ownSlot = "CragRunner";
constexpr int listedSlots = 2;

// Takes the first entry with this role that has an id. An entry whose id is empty counts as not
// configured, and the callers then skip the call or, when showing leaderboards, ask without an id.
std::optional<std::string> idOf(const auto& entries, std::string_view role) {
    for (const auto& entry : entries) {
        if (entry.role == role && !entry.id.empty()) return entry.id;
    }
    return std::nullopt;
}

std::optional<std::string> leaderboardOf(const ServiceConfig& config, int level) {
    return idOf(config.leaderboards, "Level" + std::to_string(level));
}

Slot filled(Slot slot, const LevelSaveData& progress) {
    slot.contents = progress.getAllData().dump();
    slot.description = "Save Slot " + slot.name;
    slot.coverImage = "images/title/saveGameAsset.png";
    slot.progress = progress.getTotalFuelCans();
    slot.playedTime = progress.totalAllTime();
    return slot;
}

}  // namespace

Gpgs::Gpgs(Game& game, GamesService& service, const ServiceConfig& config, Waiting& waiting)
    : game_(game), service_(service), config_(config), waiting_(waiting), scope_(game.engine.loop) {}

void Gpgs::login(Login options) {
    service_.start([this, options](const Result<>& started) {
        if (started.error) return waiting_.update({"Loggin Unsuccessful", started.error});
        signIn(options);
    });
    if (!options.ignoreWaitingScreen) waiting_.wait("Logging in");
}

void Gpgs::signIn(Login options) {
    using Session = GamesService::Session;
    // The overlay waits for the first report only: a later sign-out must leave its own notice standing.
    const auto awaited = std::make_shared<bool>(!options.ignoreWaitingScreen);
    service_.signIn(options.userInitiated,
                    [this, awaited, callback = options.callback](const Result<Session>& session) {
                        const bool wasAwaited = std::exchange(*awaited, false);
                        if (session.error) return waiting_.update({"Loggin Unsuccessful", session.error});
                        // A Session::other report leaves the stored login state and the listener
                        // as they are, yet it still ends an awaited overlay and runs the callback.
                        if (session.value != Session::other) setLoggedIn(session.value == Session::loggedIn);
                        if (wasAwaited || session.value == Session::loggedIn) waiting_.removeWait();
                        if (callback) callback();
                    });
}

void Gpgs::setLoggedIn(bool loggedIn) {
    game_.settings.gpgsLoggedIn = loggedIn;
    game_.settings.updateSettings();
    // Cancelled on either report, so a sign-out stops the unlocks and a repeated loggedIn leaves
    // one listener, not two.
    listening_.cancel();
    if (loggedIn)
        listening_ = scope_.on<UnlockAchievement>([this](const UnlockAchievement& event) { unlockAchievement(event); });
}

void Gpgs::logout() {
    service_.signOut();
}

bool Gpgs::isConnected() const {
    return service_.isSignedIn();
}

void Gpgs::showLeaderboards(Leaderboards options) {
    if (options.reload) service_.reloadLeaderboards();
    // A level without a configured id ends up like no level at all: the service gets an empty
    // optional.
    const auto id = options.level ? leaderboardOf(config_, *options.level) : std::nullopt;
    service_.showLeaderboards(id, std::move(options.listener));
}

void Gpgs::leaderBoardSubmit(int level, Millis score) {
    if (game_.engine.system.device() != Device::android) return;
    if (const auto id = leaderboardOf(config_, level)) service_.submitScore(*id, score);
}

void Gpgs::showAchievements(Scope::Action listener) {
    service_.reloadAchievements();
    service_.showAchievements(std::move(listener));
}

void Gpgs::checkAchievements() {
    if (isConnected()) postProgressAchievements(game_);
}

void Gpgs::unlockAchievement(const UnlockAchievement& event) {
    const auto id = idOf(config_.achievements, roleOf(event.achievementId));
    if (!id) return;
    if (event.reveal) {
        service_.reveal(*id);
    } else {
        service_.unlock(*id);
    }
}

void Gpgs::showSavedGames() {
    service_.showSlots("Crag Runner", listedSlots, [this](const SlotChoice& choice) {
        // Closing the list without a choice gives slotChoice::None, which matches neither test and
        // does nothing.
        if (std::holds_alternative<slotChoice::NewSave>(choice)) saveGame();
        if (const auto* load = std::get_if<slotChoice::Load>(&choice)) loadGame(load->name);
    });
}

void Gpgs::saveGame() {
    // Generic, so that it takes the Result<Slot> of a failed open as well as whatever result
    // saveSlot reports.
    const auto report = [this](const auto& result) {
        waiting_.update({result.error ? "Save Unsuccessful" : "Save Successful", result.error});
    };
    waiting_.wait("Saving");
    service_.openSlot(ownSlot, true, [this, report](const Result<Slot>& opened) {
        if (opened.error) return report(opened);
        // The progress is read here, once the slot has opened, and not when the player chose to
        // save.
        service_.saveSlot(filled(opened.value, game_.progress), report);
    });
}

void Gpgs::loadGame(const std::string& slotName) {
    waiting_.wait("Loading");
    service_.openSlot(slotName, false, [this](const Result<Slot>& opened) {
        if (opened.error) return waiting_.update({"Load Unsuccessful", opened.error});
        // With exceptions turned off, malformed JSON gives a discarded value and not a throw out
        // of this callback; putAllData gets that value, and a false from it leads to the notice.
        if (!game_.progress.putAllData(nlohmann::json::parse(opened.value.contents, nullptr, false))) {
            return waiting_.update({"Load Unsuccessful", "The saved game is damaged."});
        }
        waiting_.update({.text = "Load Successful", .callBack = [this] { returnToFirstTheme(); }});
    });
}

void Gpgs::returnToFirstTheme() {
    game_.common.currentThemeOption = Theme::grass;
    game_.settings.storeTheme(Theme::grass);
    game_.applyThemeBackground();
    game_.navigation.go(scene::returnScene, {}, 0ms);
}

}  // namespace crag
