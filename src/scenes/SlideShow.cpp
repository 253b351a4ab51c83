/*
 * The overlay builds a title card and loads the run's photos into a carousel, each picture backed
 * by a numbered file. The card goes first in the carousel but has the highest number, so a photo's
 * place equals its file number and place 0 is the exception that shownNumber() handles. A share
 * button posts the file in the middle together with a text made from the level's result.
 */
#include "scenes/SlideShow.hpp"

#include "online/Online.hpp"
#include "platform/base/Error.hpp"
#include "ui/Lettering.hpp"
#include "ui/SquareButton.hpp"

namespace crag {
namespace {

constexpr float pictureScale = 0.5f;
constexpr Stroke pictureStroke{6, color::white};
constexpr float carouselLift = 110;  ///< Above the middle of the screen.
constexpr Vec2 shareButtonSize{270, 64};

/// As large as the screen, about the origin of `card`.
void drawTitleCard(Group& card, Art& art, Vec2 size) {
    // The origin is the card's middle, so this is 280 from its left edge: on a width of 1280, x is
    // -360.
    const Vec2 vehicle{280 - size.x / 2, 50};
    card.add<Image>({.size = size}, art.picture("title/backGround"));
    card.add<Image>({.position = {0, 50 - size.y / 2}, .anchor = anchor::top, .size = Vec2{709, 198}},
                    art.picture("title/title"));
    card.add<Image>({.position = vehicle, .size = Vec2{535, 325}}, art.picture("title/vehicle"));
    card.add<Image>({.position = vehicle * pictureScale + Vec2{300, -20}, .size = Vec2{128, 128}},
                    art.sheet("vortex").frame(1));
    // Dividing by the scale makes it 350 here and 175 once the card is shown at half size.
    card.add<Image>({.position = {350, size.y / 4 - 50}, .size = Vec2::both(175 / pictureScale)},
                    art.picture("title/vortex"));
}

}  // namespace

// With four shots the photos are files 1 to 4 and the card is file 5.
SlideShow::SlideShow(const PageSetup& setup) : Page(setup), titleCardNumber_(online().photos.numberOfShots() + 1) {
    const Vec2 centre = screen().center();
    view().add<Rectangle>({.position = centre}, screen().size, game().common.colours().background);
    addBackButton(view(), game().art, [this] { game().engine.scenes.hideOverlay(400ms); });
    addLabel(view(), {.position = {centre.x, 2}, .anchor = anchor::top}, "Share", 72);

    std::vector<Ref<Node>> pictures{addTitleCard(titleCardNumber_)};
    for (int number = 1; number < titleCardNumber_; ++number) pictures.push_back(addPhoto(number));
    carousel_ = view().add<Carousel>({.position = {0, centre.y - carouselLift}}, screen().width(),
                                     screen().width() * pictureScale, std::move(pictures));

    addLabel(view(), {.position = {centre.x, centre.y - carouselLift + screen().height() / 4 + 30}},
             '"' + shareText() + '"', 32);
    addShareButtons();
}

// A photo that can't be loaded is replaced by a title card saved under the same number, so the
// carousel keeps its places and the number still has a picture to post.
Ref<Node> SlideShow::addPhoto(int number) try {
    Engine& engine = game().engine;
    const Picture picture = engine.pictures.loadFile(engine.documents.path(PhotoCapture::fileName(number)));
    const auto photo = view().add<Image>({.size = screen().size * pictureScale}, picture);
    photo->setStroke(pictureStroke);
    return photo;
} catch (const Error&) {
    return addTitleCard(number);
}

Ref<Node> SlideShow::addTitleCard(int number) {
    Engine& engine = game().engine;
    // It is photographed at full size and outside the overlay's fade, so that its file is as good as a photo's.
    const auto card = engine.stage.root().add<Group>({.position = screen().center()});
    drawTitleCard(*card, game().art, screen().size);
    // A failed save is logged and the card is still shown.
    try {
        savePng(engine.renderer.capture(*card), engine.documents.path(PhotoCapture::fileName(number)));
    } catch (const Error& error) {
        game().log.print(error.what());
    }

    const auto framed = view().add<Group>({});
    framed->insert(*card);
    // The card stood at the screen's centre on the stage; inside the frame its place is the
    // origin.
    card->setPosition({});
    card->setScale(Vec2::both(pictureScale));
    // The frame is a sibling of the scaled card, so its stroke keeps the same width as a photo's.
    framed->add<Rectangle>({}, screen().size * pictureScale, color::clear, pictureStroke);
    return framed;
}

void SlideShow::addShareButtons() {
    const auto add = [this](std::string_view picture, float side, void (Posting::*post)(int, const std::string&)) {
        // The buttons' outer edges line up with the picture's: on a width of 1280 the offset is
        // (640 - 270) / 2 = 185, and 185 + 135 = 320, half the picture.
        const float offset = (screen().width() * pictureScale - shareButtonSize.x) / 2;
        const Pose pose{.position = {screen().center().x + side * offset, screen().height() - 190},
                        .size = shareButtonSize};
        view().add<Image>(pose, game().art.picture(picture))->onPress([this, post] {
            (online().posting.*post)(shownNumber(), shareText());
        });
    };
    add("controls/twitter", -1, &Posting::sendTweet);
    add("controls/facebook", 1, &Posting::uploadImage);
}

std::string SlideShow::shareText() const {
    // When the next level is to be started straight away, currentLevel has already moved on, so
    // the finished one is one less.
    const int level = game().common.currentLevel - (params().justStartNextLevel ? 1 : 0);
    const std::string name = "Level " + std::to_string(level);
    const auto time = game().progress.getTime(level);
    if (params().isDead || !time) return "I attempted " + name + " of Crag Runner - Gravel Gauntlet";
    return "I just finished '" + name + "' with a time of " + formatTime(*time).shortForm();
}

int SlideShow::shownNumber() const {
    return carousel_->middle() == 0 ? titleCardNumber_ : carousel_->middle();
}

}  // namespace crag
