#pragma once

#include <string>

#include "platform/widget/ScrollView.hpp"
#include "scenes/Page.hpp"

namespace crag {

/// A page off the main menu: a back button and a title, under which its content scrolls away.
class ScrollingPage : public Page {
public:
    void willEnter() override { game().navigation.returnTo = scene::mainMenu; }

protected:
    ScrollingPage(const PageSetup& setup, std::string title, float bottomPadding);

    ScrollView& scrollView() const { return *scrollView_; }

private:
    Ref<ScrollView> scrollView_;
};

}  // namespace crag
