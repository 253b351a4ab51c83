#pragma once

#include "scenes/kit/ScrollingPage.hpp"

namespace crag {

/// What the game was made with. A tap on an address opens it in the browser.
class Credits final : public ScrollingPage {
public:
    explicit Credits(const PageSetup& setup);
};

}  // namespace crag
