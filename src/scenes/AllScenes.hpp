#pragma once

namespace crag {

class Game;
class Online;

/// Makes every scene known to the engine by its name.
void addAllScenes(Game& game, Online& online);

}  // namespace crag
