// Ready-made layers that many recipes share: things struck, things that move air, and ways to repeat them.
#pragma once

#include <functional>
#include <initializer_list>

#include "bake/sound/kit/Sources.hpp"

namespace crag::bake::sound {

/// The notes of the effects, in hertz. They are all of one chord family, so any two sound well together.
namespace note {
inline constexpr double c4 = 261.63, e4 = 329.63, g4 = 392.00, a4 = 440.00;
inline constexpr double c5 = 2 * c4, e5 = 2 * e4, g5 = 2 * g4, a5 = 2 * a4;
inline constexpr double c6 = 2 * c5, e6 = 2 * e5, g6 = 2 * g5, c7 = 2 * c6;
}  // namespace note

/// The first instant of any contact.
Sound click(double hertz);
/// The weight of a blow: a tone that drops to `hertz` as it dies.
Sound thud(Seconds length, double hertz);
/// A hollow block of wood.
Sound knock(Seconds length, double hertz);
/// A soft mallet on a tuned bar.
Sound mallet(Seconds length, double hertz);
/// A small bright bell.
Sound chime(Seconds length, double hertz);
/// Untuned steel.
Sound clang(Seconds length, double hertz);
/// Air rushing past.
Sound whoosh(Seconds length, double fromHertz, double toHertz);
/// Gunpowder: a crack, a punch and a roar that darkens. The longer, the bigger.
Sound blast(Seconds length, double punchHertz);

using Instrument = Sound (*)(Seconds length, double hertz);

/// The notes one after another, `step` apart, each ringing for `ring`.
Sound arpeggio(Instrument instrument, Seconds ring, Seconds step, std::initializer_list<double> notes);

/// `count` beats evenly spread over `length`; `beat` makes each from its number.
Sound rhythm(Seconds length, int count, const std::function<Sound(int)>& beat);

}  // namespace crag::bake::sound
