#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/TypeRegistry.h"
#include "ui/BaseUi.h"

namespace tolvan {

// The window manager; `Game.UI` while it lives. Windows, popups and head-up-display parts
// are created from templates under its dynamic parent. It also runs the client's delayed
// actions and hosts the routines that wait across frames (travel, asset waits, scene
// loading); those stop when it is destroyed. The start scene keeps its object across scene
// loads.
class UiManager : public engine::Component {
public:
    // Where new windows and widgets go when no parent is given (set on the UI root in the
    // scene). While it is unset or gone, they go under the manager's own object.
    engine::Handle<engine::GameObject> dynamicElements;

    UiManager() = default;
    // A copy (Instantiate of a live manager) takes the serialized fields only: pending
    // actions and created elements belong to the original.
    UiManager(const UiManager& other);
    UiManager& operator=(const UiManager& other);

    // Registers "Tolvan.UiManager" (once).
    static void RegisterType();

    void Awake() override;
    void Update() override;

    // The parent that new elements without a parent of their own are created under.
    engine::Transform* DynamicParent() const;

    // Instantiates the template under `parent`, or under the dynamic parent when `parent` is
    // null. Null (and an error logged) when nothing could be created. The new object counts
    // as a dynamically created element: Dispose destroys it.
    engine::GameObject* CreateChild(const engine::Template& childPrototype, engine::Transform* parent = nullptr);

    // As above; then runs the pending one-shot hook on the new root's BaseUi (if no enable
    // step took it already) and returns the new root's T. Null, with an error logged, when
    // the root carries no T.
    template <typename T>
    T* CreateChild(const engine::Template& childPrototype, engine::Transform* parent = nullptr);

    // Runs `action` on the main thread after `frames` frames (counted from the current
    // frame; 0 or less means the manager's next update). Actions due in the same frame run
    // in the order they were added.
    void AddFrameDelayedAction(std::function<void()> action, int frames = 1, bool removeOnSceneChange = false);

    // Runs `action` once the real time since start-up has reached now + `delaySeconds`.
    // Actions are kept sorted by that time; one added with the same time as others runs
    // after them.
    void AddTimeDelayedAction(std::function<void()> action, float delaySeconds, bool removeOnSceneChange = false);

    // Scene change: destroys every dynamically created element, empties the cache of single
    // elements, and drops the delayed actions marked removeOnSceneChange.
    void Dispose();

    // Pending delayed actions (frame-delayed, time-delayed).
    std::size_t PendingFrameDelayedActions() const { return frameDelayedActions_.size(); }
    std::size_t PendingTimeDelayedActions() const { return timeDelayedActions_.size(); }

private:
    struct FrameDelayedAction {
        std::function<void()> action;
        int dueFrame = 0;
        bool removeOnSceneChange = false;
    };
    struct TimeDelayedAction {
        std::function<void()> action;
        float executionTime = 0.0f;
        bool removeOnSceneChange = false;
    };

    void TrackCreated(engine::GameObject* created);
    // Runs the due actions of this frame; false once an action destroyed the manager.
    bool RunDueFrameActions();
    bool RunDueTimeActions();

    std::vector<FrameDelayedAction> frameDelayedActions_;
    std::vector<TimeDelayedAction> timeDelayedActions_;
    std::vector<engine::Handle<engine::GameObject>> createdElements_;
};

template <typename T>
T* UiManager::CreateChild(const engine::Template& childPrototype, engine::Transform* parent) {
    engine::GameObject* created = CreateChild(childPrototype, parent);
    if (created == nullptr) return nullptr;
    const engine::Handle<engine::GameObject> object(created);
    if (BaseUi* element = created->GetComponent<BaseUi>()) {
        element->TryRunOnPostAwake();
    }
    // The hook may have destroyed what it was given.
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (component == nullptr) {
        engine::Debug::LogErrorFormat("CreateChild: {} has no component {}", object->name(),
                                      engine::TypeRegistry::Of<T>().fullName());
    }
    return component;
}

}  // namespace tolvan
