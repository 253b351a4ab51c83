/*
 * Draws a level's card for a number of cans and later swings its needle to match.
 */
#include "scenes/kit/FuelCard.hpp"

#include "ui/Lettering.hpp"
#include "ui/Needle.hpp"

namespace crag {

// Clamping keeps the frame within 1 to 4: five cans count as three.
FuelCard::FuelCard(Stage& stage, Art& art, int level, int cans) : Group(stage), cans_(std::clamp(cans, 0, fullTank)) {
    add<Image>({}, art.sheet("fuel").frame(cans_ + 1));
    addLabel(*this, {.position = {-47, -46}, .tint = color::black}, std::to_string(level), 24);
    needle_ = addNeedle(*this, art, {});
}

void FuelCard::swingNeedle(Scope& scope, Millis time, Scope::Action then) {
    scope.tween(*needle_, {.time = time, .rotation = cans_ * degreesPerCan}, std::move(then));
}

}  // namespace crag
