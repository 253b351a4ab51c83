#pragma once

#include <memory>

#include "scenes/Page.hpp"

namespace crag {

class Level;
class LevelFlow;

/// The screen's side of a level visit: the loading cover, the way back, and the move to the results.
class GameScene final : public Page {
public:
    explicit GameScene(const PageSetup& setup);
    ~GameScene() override;

    /// Null while it is loading.
    Level* level() const;

private:
    void willEnter() override;
    void didEnter() override;
    void willExit() override;
    void didExit() override;

    void startVisit();
    void giveUp();
    void showResults(const GameFinished& end);
    std::string_view resultsScene() const;
    SceneParams exitParams() const;

    Ref<Group> visit_ = view().add<Group>({});
    Ref<Group> cover_ = view().add<Group>({});
    Scope staying_{scope()};  ///< Ends as the scene begins to leave.
    std::unique_ptr<LevelFlow> flow_;
};

}  // namespace crag
