// Scenes, the changes between them, and the modal overlay above them.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Stage.hpp"
#include "platform/loop/Signal.hpp"

namespace crag {

/// What a scene is made from: the group to draw in, and the parameters of the change that asked for it.
struct SceneSetup {
    Group& view;
    const std::any& params;
};

/// Made when it is asked for, and destroyed with its view once it has been left, unless it is kept.
class Scene {
public:
    explicit Scene(const SceneSetup& setup) : view_(setup.view), params_(setup.params) {}
    virtual ~Scene() = default;

    virtual void willEnter() {}
    virtual void didEnter() {}
    virtual void willExit() {}
    virtual void didExit() {}
    virtual bool isKept() const { return false; }

protected:
    Group& view() const { return *view_; }
    Scope& scope() const { return view_->scope(); }

    /// Of the latest change to this scene.
    const std::any& anyParams() const { return params_; }

private:
    friend class Scenes;

    Ref<Group> view_;
    std::any params_;
};

struct SceneChange {
    Millis fade{};
    std::any params;
};

/// A change of scene goes: the old one's `willExit`, inside the call; next frame the new one is made, unseen; the old
/// one fades out; `didExit`; the new one's `willEnter`; it fades in; `didEnter`. Touches are ignored meanwhile.
class Scenes {
public:
    using Factory = std::function<std::unique_ptr<Scene>(const SceneSetup&)>;

    Scenes(Stage& stage, Vec2 screenSize);
    ~Scenes();

    void add(std::string_view name, Factory factory);

    /// A change that is asked for during another one follows it.
    void go(std::string_view name, SceneChange change = {});

    void showOverlay(std::string_view name, SceneChange change = {});
    void hideOverlay(Millis fade = {});

    /// Removes every scene at once.
    void clear();

    bool isChanging() const { return changing_; }

    /// After a scene has been made, and before it is seen.
    Signal<> made;
    Scene* current() const { return current_.scene.get(); }

    /// Each is empty when there is no such scene.
    const std::string& currentName() const { return current_.name; }
    const std::string& previousName() const { return previousName_; }
    const std::string& overlayName() const { return overlay_.name; }

private:
    struct Entry {
        std::string name;
        std::shared_ptr<Scene> scene;
    };

    struct Request {
        std::string name;
        SceneChange change;
    };

    Entry obtain(const Request& request, Group& parent);
    void leave(Entry entry);
    void enter(Entry entry, Millis fade);
    void fadeCurtain(float alpha, Millis time, Scope::Action then);
    void setChanging(bool changing);
    void dropOverlay();

    Stage& stage_;
    Scope scope_;
    Scope overlayFade_{scope_};
    Ref<Group> scenes_;
    Ref<Group> overlays_;
    Ref<Node> modalShield_;
    Ref<Node> curtain_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, std::shared_ptr<Scene>> kept_;
    Entry current_;
    Entry overlay_;
    std::string previousName_;
    std::optional<Request> waiting_;
    bool changing_ = false;
    bool overlayLeaving_ = false;
};

}  // namespace crag
