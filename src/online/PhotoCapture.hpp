#pragma once

#include <memory>
#include <string>

#include "platform/base/Random.hpp"

namespace crag {

class Game;
class Group;
class PhotoRun;

/// Takes photos of a run at moments worth sharing, and leaves them in the documents folder for the share overlay.
class PhotoCapture {
public:
    static constexpr int maxShots = 5;

    /// The name in the documents folder of the photo with this number, counted from 1.
    static std::string fileName(int number) { return "screenshot" + std::to_string(number) + ".png"; }

    explicit PhotoCapture(Game& game);
    ~PhotoCapture();

    /// Forgets the latest run's photos, written or not.
    void resetScreenShot();

    /// Watches a run, whose photos show `layerSet`. They are written when `dynamicLayer` is emptied or removed.
    void startMonitoring(Group& layerSet, Group& dynamicLayer);

    int numberOfShots() const;

private:
    Game& game_;
    Random random_;  ///< Its own, so that a run plays alike with photos and without.
    std::unique_ptr<PhotoRun> run_;
};

}  // namespace crag
