// The overlay that asks the player for a yes or a no.
#pragma once

#include <string>

#include "scenes/Page.hpp"

namespace crag {

struct PromptAnswer {
    bool yes = false;
    std::string questionPromptText;
};

/// What the scene under the prompt must be. It is also the one to hide the prompt.
class PromptParent {
public:
    virtual void overLayAction(const PromptAnswer& answer) = 0;

protected:
    ~PromptParent() = default;
};

class QuestionPrompt final : public Page {
public:
    static constexpr Millis fadeTime = 200ms;

    explicit QuestionPrompt(const PageSetup& setup) : Page(setup) {}

    void willEnter() override;
    void didExit() override { view().clear(); }
    bool isKept() const override { return true; }

private:
    void answer(bool yes);
};

}  // namespace crag
