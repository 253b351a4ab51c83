#pragma once

#include "scenes/results/ResultsPage.hpp"

namespace crag {

/// Closes a theme with a trophy: a golden one when not a can was missed.
class ThemeEnd final : public ResultsPage {
public:
    explicit ThemeEnd(const PageSetup& setup);

    void willEnter() override;
    void willExit() override;

private:
    void addTrophy(Theme theme);
    void addButtons(Theme theme);
};

}  // namespace crag
