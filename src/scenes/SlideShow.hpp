#pragma once

#include "scenes/Page.hpp"
#include "ui/Carousel.hpp"

namespace crag {

/// The share overlay: a title card and the latest run's photos, and a button for each service that can post one.
class SlideShow final : public Page {
public:
    explicit SlideShow(const PageSetup& setup);

private:
    Ref<Node> addPhoto(int number);
    Ref<Node> addTitleCard(int number);
    void addShareButtons();
    std::string shareText() const;

    /// The number of the file whose picture is in the middle.
    int shownNumber() const;

    const int titleCardNumber_;
    Ref<Carousel> carousel_;
};

}  // namespace crag
