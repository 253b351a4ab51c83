/*
 * Turns DisplayInfo events into an icon and text near the middle of the screen. An ordinary
 * message is a new group that drifts off by itself, while a constant one is kept and rewritten
 * until its updates stop. Both take their place from `slots_`, where a key outlasts its message
 * unless it is freed, so that the next message of the same effect appears in the same row.
 */
#include "level/hud/Messages.hpp"

#include "core/FontNames.hpp"
#include "platform/display/Image.hpp"

namespace crag {
namespace {

constexpr TextStyle style{font::system, 54};

Picture iconOf(Badge mode, Art& art) {
    switch (mode) {
        case Badge::shrink: return art.frame("shrink", "shrink_0004_Frame-5");
        case Badge::feather: return art.frame("special", "feather");
        case Badge::grenade: return art.frame("smallExplosives", "grenadeReleased");
        case Badge::harpoon: return art.frame("harpoon", "links");
        case Badge::shield: return art.frame("shield", "shield0000");
        case Badge::pause: return art.frame("special", "stopWatch");
        case Badge::vortex: break;
    }
    return art.frame("vortex", "vortex0000");
}

void driftAway(Node& message) {
    message.tween({.time = 500ms, .delay = 400ms, .y = message.y() - 50, .alpha = 0.4f}, [&] { message.remove(); });
}

}  // namespace

Messages::Messages(Stage& stage, Game& game) : Group(stage), game_(game) {
    scope().on<DisplayInfo>([this](const DisplayInfo& info) { show(info); });
}

void Messages::show(const DisplayInfo& info) {
    if (info.sound) game_.sound.playSound(Sfx::clockTick);
    if (info.constant) {
        showConstant(info);
    } else if (info.freesSlot) {
        // Later keys move up by one, and their next messages with them.
        std::erase(slots_, SlotKey{info.id});
    } else {
        const auto message = add<Group>({.position = slotOf(info.id)});
        addIcon(*message, info.mode, 70);
        message->add<Text>({}, info.message, style);
        driftAway(*message);
    }
}

void Messages::showConstant(const DisplayInfo& info) {
    if (constantText_) {
        constantText_->setText(info.message);
        if (info.color) constantText_->parent()->setTint(*info.color);
    } else {
        const auto message = add<Group>({.position = slotOf(info.mode)});
        // The text comes first because its width sets the icon's distance: a width of 80 puts the
        // icon 70 to the left.
        constantText_ = message->add<Text>({}, info.message, style);
        addIcon(*message, info.mode, constantText_->width() * 3 / 4 + 10);
    }
    Group& message = *constantText_->parent();
    // Each update puts the end off: the message starts to drift away one second after the last.
    constantTimeOut_.cancel();
    constantTimeOut_ = message.scope().after(1s, [&message] { driftAway(message); });
}

Vec2 Messages::slotOf(SlotKey key) {
    constexpr std::size_t perColumn = 4;
    constexpr float pitch = 100;
    const auto index = static_cast<std::size_t>(std::ranges::find(slots_, key) - slots_.begin());
    if (index == slots_.size()) slots_.push_back(key);

    const bool inSecondColumn = index >= perColumn;
    // Up to four slots form one centred column. With a fifth, index 0 goes to x = -100 and index 4
    // to x = 100, both in row 0, at y = -200 from the centre.
    const float x = slots_.size() <= perColumn ? 0 : inSecondColumn ? pitch : -pitch;
    const auto row = static_cast<float>(inSecondColumn ? index - perColumn : index);
    return game_.screen().center() + Vec2{x, (row - 2) * pitch};
}

void Messages::addIcon(Group& message, Badge mode, float distance) {
    const float scale = mode == Badge::shield ? 0.25f : 1;
    message.add<Image>({.position = {-distance, 0}, .scale = Vec2::both(scale)}, iconOf(mode, game_.art));
}

}  // namespace crag
