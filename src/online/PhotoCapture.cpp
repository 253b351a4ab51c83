/*
 * Holds the watcher of the current run and clears the photo files it leaves in the documents
 * folder.
 */
#include "online/PhotoCapture.hpp"

#include "core/Game.hpp"
#include "online/PhotoRun.hpp"

namespace crag {

PhotoCapture::PhotoCapture(Game& game) : game_(game), random_(game.engine.random.between(0, 1 << 30)) {}

PhotoCapture::~PhotoCapture() = default;

void PhotoCapture::resetScreenShot() {
    // Goes first: destroying the run drops its unwritten pictures, so it cannot write them after
    // the files are removed.
    run_.reset();
    // The share overlay writes its title card after the last photo.
    for (int number = 1; number <= maxShots + 1; ++number) game_.engine.documents.remove(fileName(number));
}

void PhotoCapture::startMonitoring(Group& layerSet, Group& dynamicLayer) {
    run_ = std::make_unique<PhotoRun>(game_, random_, layerSet, dynamicLayer);
}

int PhotoCapture::numberOfShots() const {
    return run_ ? run_->numberOfShots() : 0;
}

}  // namespace crag
