/*
 * Builds the options in one column inside the scroll view, with controls that work directly on the
 * game's settings. The sign-out and reset buttons sit in a footer group, so opening the further
 * volumes can move them down together. A reset button merely opens a question overlay; the reset
 * itself runs in overLayAction() when the answer comes back.
 */
#include "scenes/options/OptionsPage.hpp"

#include <array>

#include "online/Online.hpp"
#include "scenes/kit/Layout.hpp"
#include "scenes/options/ToggleButton.hpp"
#include "ui/Lettering.hpp"
#include "ui/SquareButton.hpp"
#include "ui/VolumeSlider.hpp"

namespace crag {
namespace {

constexpr float gap = 20;
constexpr float collapsedExpanderY = 550;
constexpr Millis scrollTime = 200ms;

// One reset: its button, its prompt and the progress method to run. The question also identifies
// the reset when the answer returns, so titles must differ.
struct Reset {
    const char* title;
    const char* explanation;
    void (LevelSaveData::*run)();

    std::string question() const { return std::string(title) + "?"; }
};

constexpr std::array resets{
    Reset{"Reset Fuel and Time", "This will reset reset fuel and time, but not remove custom pieces.",
          &LevelSaveData::resetFuelAndTime},
    Reset{"Reset Everything", "This will remove custom pieces, and reset fuel and time.", &LevelSaveData::resetData},
};

}  // namespace

OptionsPage::OptionsPage(const PageSetup& setup) : ScrollingPage(setup, "Options", 50) {
    constexpr float lift = 14;  // Keeps the reset buttons off the bottom edge of the lowest screens.
    column_ = scrollView().content().add<Group>({.position = {screen().center().x, -lift}});
    footer_ = column_->add<Group>({});
    addToggles();
    addMasterVolume();
    addExpander();

    // An unset login setting compares unequal to true, so it gives no sign-out button.
    const bool canSignOut = game().engine.system.device() == Device::ios && game().settings.gpgsLoggedIn == true;
    if (canSignOut) addSignOutButton();
    // With a sign-out button the row's foot drops from 700 to 770 to make room for it.
    addResetButtons(canSignOut ? 770 : 700);
}

void OptionsPage::addToggles() {
    SaveSettings& settings = game().settings;
    const bool android = game().engine.system.device() == Device::android;
    // Two buttons and their gap fill the column: a column of 620 gives two of 300. Elsewhere the
    // single button takes the full width.
    const float width = android ? (columnWidth() - gap) / 2 : columnWidth();

    addLabel(*column_, {.position = {-columnWidth() / 2, 90}, .anchor = anchor::bottomLeft}, "Vibration", 36);
    const auto row = column_->add<Group>({.position = {0, 155}});
    row->add<ToggleButton>({}, settings, settings.screenVibration, "Screen vibration", width);
    if (android) row->add<ToggleButton>({}, settings, settings.deviceVibration, "Device vibration", width);
    arrangeInRow(*row, gap);

    column_->add<ToggleButton>({.position = {0, 300}}, settings, settings.capturePhotos, "Capture Game Photos",
                               columnWidth());
}

void OptionsPage::addMasterVolume() {
    SaveSettings& settings = game().settings;
    const auto master = column_->add<VolumeSlider>({.position = {0, 450}}, settings, settings.masterVolume,
                                                   "Master Volume", columnWidth());
    // Redraws the slider when the volume is changed elsewhere, for as long as the page's scope
    // lasts.
    scope().on<UpdateVolume>([master] { master->refresh(); });
}

void OptionsPage::addExpander() {
    constexpr float half = tuning::buttonSize / 2;
    expander_ = column_->add<Group>({.position = {0, collapsedExpanderY}, .rotation = 180});
    // An invisible touch area, wider than the arrow, makes it easier to hit.
    expander_->add<Rectangle>({.visible = false}, Vec2{tuning::buttonSize, half})->makeTouchable();
    expander_->add<Image>({.size = Vec2::both(half), .alpha = 0.8f}, game().art.picture("controls/up"));
    // Whether the further volumes exist is the expanded state; no separate flag is kept.
    expander_->onPress([this] { furtherVolumes_ ? collapse() : expand(); });
}

void OptionsPage::expand() {
    SaveSettings& settings = game().settings;
    furtherVolumes_ = column_->add<Group>({});
    // The slider is given the settings field itself, by reference, rather than a copy of its
    // value.
    const auto addSlider = [&](float y, int& volume, const char* label) {
        furtherVolumes_->add<VolumeSlider>({.position = {0, y}}, settings, volume, label, screen().width() / 2);
    };
    addSlider(550, settings.musicVolume, "Music Volume");
    addSlider(650, settings.engineVolume, "Engine Volume");
    addSlider(750, settings.fxVolume, "Sound FX Volume");
    addSlider(850, settings.interfaceVolume, "Interface Volume");

    // The picture points up, so it is shown unturned while expanded and upside down while
    // collapsed. The first new slider takes the expander's old place at 550, and the footer moves
    // down by 370, putting a row foot of 700 at 1070.
    expander_->setRotation(0);
    expander_->setY(930);
    footer_->setY(370);
    scrollView().scrollToBottom(scrollTime);
}

void OptionsPage::collapse() {
    // The scroll height is set only once the scroll to the top has ended.
    scrollView().scrollToTop(scrollTime, [this] { scrollView().setScrollHeight(800); });
    furtherVolumes_.remove();
    expander_->setRotation(180);
    expander_->setY(collapsedExpanderY);
    footer_->setY(0);
}

void OptionsPage::addSignOutButton() {
    const auto button = footer_->add<Image>({.position = {0, 630}}, game().art.picture("controls/googleSignOut"));
    button->onPress([this, button] {
        online().waiting.update({.text = "Loggout Successful"});
        button->remove();
        // Cleared along with the logout, or the title screen would sign the player in again on the
        // next visit.
        game().settings.gpgsLoggedIn = false;
        game().settings.updateSettings();
        online().gpgs.logout();
    });
}

void OptionsPage::addResetButtons(float bottom) {
    const auto row = footer_->add<Group>({.position = {0, bottom}, .anchor = anchor::bottom});
    for (const Reset& reset : resets) {
        const auto button = row->add<Group>({});
        // Half the column less the gap, so exactly two resets fill the row.
        addPlate(*button, {}, {(columnWidth() - gap) / 2, 80});
        addLabel(*button, {}, reset.title, 32);
        button->onPress([this, reset] {
            game().navigation.showOverlay(scene::questionPromptScene,
                                          {.textPrompt = reset.question(), .subPrompt = reset.explanation},
                                          QuestionPrompt::fadeTime);
        });
    }
    arrangeInRow(*row, gap);
}

// The answer carries the question's text, which is matched against the table to find the reset. On
// a no, closing the overlay is all that happens.
void OptionsPage::overLayAction(const PromptAnswer& answer) {
    game().engine.scenes.hideOverlay(QuestionPrompt::fadeTime);
    if (!answer.yes) return;

    for (const Reset& reset : resets) {
        if (reset.question() == answer.questionPromptText) (game().progress.*reset.run)();
    }
    // Must come before the move, since the return scene applies the theme's background as it is
    // built. That scene then leads back here, so the page is made anew from the reset data.
    game().chooseTheme(Theme::grass);
    game().navigation.go(scene::returnScene, {}, 0ms);
}

}  // namespace crag
