#pragma once

#include "content/Art.hpp"
#include "content/LevelMap.hpp"
#include "core/Common.hpp"
#include "core/Events.hpp"
#include "core/LevelSaveData.hpp"
#include "core/Log.hpp"
#include "core/Navigation.hpp"
#include "core/SaveSettings.hpp"
#include "core/Sound.hpp"
#include "core/TaggedTimers.hpp"
#include "core/TrackingTime.hpp"
#include "platform/Engine.hpp"

namespace crag {

/// What every screen and every level object is given. Its members come up in the order in which they stand here.
class Game {
public:
    explicit Game(Engine& engine);

    const Screen& screen() const { return engine.screen; }

    /// The lowest y of the playing area.
    float bottomThreshold() const { return screen().height() - tuning::bottomBlockSize - 60; }

    /// Makes this the current theme, also for the next launch.
    void chooseTheme(Theme theme) {
        common.currentThemeOption = theme;
        settings.storeTheme(theme);
    }

    /// Makes the current theme's colour the background of the stage.
    void applyThemeBackground() { engine.stage.background = common.colours().background; }

    template <class Event>
    void post(const Event& event) {
        engine.loop.post(event);
    }

    Engine& engine;
    Log log{engine.system};
    Art art{engine.resources, engine.pictures};
    Maps maps{engine.resources, art};
    Common common;
    TrackingTime trackingTime{engine.loop};
    LevelSaveData progress{engine.documents, log, common};
    SaveSettings settings{engine, log};
    TaggedTimers timers{engine.loop};
    Sound sound{engine, common, settings};
    Navigation navigation{engine};
};

}  // namespace crag
