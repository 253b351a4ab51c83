/*
 * Takes the pending list out before running it, so answers sent meanwhile wait for the next round.
 */
#include "services/Answer.hpp"

#include <utility>

namespace crag {

Outbox::Outbox(Loop& loop) : scope_(loop) {
    scope_.listen(loop.betweenFrames, [this] {
        for (const Scope::Action& deliver : std::exchange(pending_, {})) deliver();
    });
}

}  // namespace crag
