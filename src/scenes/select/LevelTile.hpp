#pragma once

#include <optional>

#include "core/Game.hpp"
#include "scenes/kit/FuelCard.hpp"

namespace crag {

/// One level in level select, with what the player has achieved on it.
class LevelTile final : public Group {
public:
    LevelTile(Stage& stage, Game& game, int level, const LevelRecord& record);

    /// A timed level's tile has no needle.
    void swingNeedle(Scope& scope);

private:
    void addTimedCard(Art& art, int level);
    void addBestTime(Millis time);

    LevelRecord record_;
    Ref<FuelCard> fuelCard_;
};

}  // namespace crag
