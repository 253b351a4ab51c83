#pragma once

#include "scenes/kit/ScrollingPage.hpp"
#include "scenes/options/QuestionPrompt.hpp"

namespace crag {

/// The settings, and the two ways of resetting the progress.
class OptionsPage final : public ScrollingPage, public PromptParent {
public:
    explicit OptionsPage(const PageSetup& setup);

    void overLayAction(const PromptAnswer& answer) override;

private:
    void addToggles();
    void addMasterVolume();
    void addExpander();
    void addSignOutButton();
    void addResetButtons(float bottom);
    void expand();
    void collapse();
    float columnWidth() const { return 0.6f * screen().width(); }

    Ref<Group> column_;  ///< Its x is 0 on the screen's centre line.
    Ref<Group> footer_;  ///< What makes way for the further volumes.
    Ref<Group> expander_;
    Ref<Group> furtherVolumes_;
};

}  // namespace crag
