#pragma once

namespace crag {

class Playtest;

/// Random taps, drags, holds, second fingers and keys for this many frames. The game's seed repeats them.
void runMonkey(Playtest& playtest, int frames);

}  // namespace crag
