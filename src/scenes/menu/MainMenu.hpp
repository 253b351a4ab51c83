/*
 * Keeps the service area as a member so that each entry can refresh it, while the rest stays as
 * built.
 */
#pragma once

#include "scenes/Page.hpp"
#include "scenes/menu/ServicesArea.hpp"

namespace crag {

/// The title screen.
class MainMenu final : public Page {
public:
    explicit MainMenu(const PageSetup& setup);

    void willEnter() override;
    bool isKept() const override { return true; }

private:
    void addPoster();
    void addVortex(const Pose& pose);
    void addButtons();

    Ref<ServicesArea> services_;
};

}  // namespace crag
