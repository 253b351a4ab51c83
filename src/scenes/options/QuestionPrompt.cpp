/*
 * Lays a question with Yes and No over the current scene and passes the answer to that scene,
 * which must be a PromptParent.
 */
#include "scenes/options/QuestionPrompt.hpp"

#include "scenes/kit/ButtonRow.hpp"
#include "ui/Lettering.hpp"

namespace crag {

void QuestionPrompt::willEnter() {
    const Pose centered{.position = screen().center()};
    view().add<Rectangle>(centered, screen().size, color::black.withAlpha(0.5f));

    const auto block = view().add<Group>(centered);
    block->anchorChildren();
    addLabel(*block, {}, params().textPrompt, 36);
    addLabel(*block, {.position = {0, 50}}, params().subPrompt, 24);

    constexpr Vec2 iconSize{75, 60};
    const auto buttons = block->add<ButtonRow>({.position = {0, 160}}, game().art, 200);
    buttons->addButton({"controls/tick", "Yes", iconSize}, [this] { answer(true); });
    buttons->addButton({"controls/cross", "No", iconSize}, [this] { answer(false); });

    // The plate comes after the block because its height is taken from the finished words and
    // buttons; toFront() then lifts them above it.
    view().add<Rectangle>(centered, Vec2{0.8f * screen().width(), block->height() + 50},
                          game().common.colours().background, Stroke{5, tuning::buttonBorderColor}, 15);
    block->toFront();
}

void QuestionPrompt::answer(bool yes) {
    // A reference cast throws std::bad_cast if the current scene is not a PromptParent.
    dynamic_cast<PromptParent&>(*game().engine.scenes.current()).overLayAction({yes, params().textPrompt});
}

}  // namespace crag
