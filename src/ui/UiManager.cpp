#include "ui/UiManager.h"

#include <algorithm>
#include <utility>

#include "core/Game.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace tolvan {

UiManager::UiManager(const UiManager& other) : engine::Component(other), dynamicElements(other.dynamicElements) {}

UiManager& UiManager::operator=(const UiManager& other) {
    if (this != &other) dynamicElements = other.dynamicElements;
    return *this;
}

void UiManager::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<UiManager>("Tolvan.UiManager")
            .Base<engine::Component>()
            .Field("dynamicElements", &UiManager::dynamicElements);
        return true;
    }();
    (void)registered;
}

void UiManager::Awake() { Game::UI() = this; }

engine::Transform* UiManager::DynamicParent() const {
    if (engine::GameObject* container = dynamicElements.Get()) return container->transform();
    return transform();
}

engine::GameObject* UiManager::CreateChild(const engine::Template& childPrototype, engine::Transform* parent) {
    if (parent == nullptr) parent = DynamicParent();
    engine::GameObject* created = childPrototype.Instantiate(parent);
    if (created == nullptr && !childPrototype.empty()) {
        // An empty template was reported by the engine; this one was destroyed while it woke.
        engine::Debug::LogErrorFormat("CreateChild: {} was destroyed while it was created", childPrototype.name());
    }
    TrackCreated(created);
    return created;
}

void UiManager::TrackCreated(engine::GameObject* created) {
    if (created == nullptr) return;
    // Forget what is gone already, so a long session does not grow the list.
    std::erase_if(createdElements_, [](const engine::Handle<engine::GameObject>& element) { return !element; });
    createdElements_.emplace_back(created);
}

void UiManager::AddFrameDelayedAction(std::function<void()> action, int frames, bool removeOnSceneChange) {
    if (!action) return;
    frameDelayedActions_.push_back({std::move(action), engine::Time::frameCount() + frames, removeOnSceneChange});
}

void UiManager::AddTimeDelayedAction(std::function<void()> action, float delaySeconds, bool removeOnSceneChange) {
    if (!action) return;
    const float executionTime = engine::Time::realtimeSinceStartup() + delaySeconds;
    // Before the first later action, after any with the same time.
    const auto at = std::upper_bound(
        timeDelayedActions_.begin(), timeDelayedActions_.end(), executionTime,
        [](float time, const TimeDelayedAction& queued) { return time < queued.executionTime; });
    timeDelayedActions_.insert(at, {std::move(action), executionTime, removeOnSceneChange});
}

void UiManager::Update() {
    if (!RunDueFrameActions()) return;
    RunDueTimeActions();
}

// The due actions are taken out before any of them runs: an action may add actions (they
// wait for a later pass, so one that re-adds itself cannot spin this frame) or destroy the
// manager (then the rest is dropped and nothing of the freed manager is touched).
bool UiManager::RunDueFrameActions() {
    if (frameDelayedActions_.empty()) return true;
    const int frame = engine::Time::frameCount();
    std::vector<FrameDelayedAction> due;
    std::vector<FrameDelayedAction> waiting;
    for (FrameDelayedAction& queued : frameDelayedActions_) {
        (queued.dueFrame <= frame ? due : waiting).push_back(std::move(queued));
    }
    frameDelayedActions_ = std::move(waiting);
    const engine::Handle<UiManager> self(this);
    for (FrameDelayedAction& entry : due) {
        entry.action();
        if (!self) return false;
    }
    return true;
}

bool UiManager::RunDueTimeActions() {
    if (timeDelayedActions_.empty()) return true;
    const float now = engine::Time::realtimeSinceStartup();
    const auto firstLater =
        std::find_if(timeDelayedActions_.begin(), timeDelayedActions_.end(),
                     [now](const TimeDelayedAction& queued) { return queued.executionTime > now; });
    std::vector<TimeDelayedAction> due(std::make_move_iterator(timeDelayedActions_.begin()),
                                       std::make_move_iterator(firstLater));
    timeDelayedActions_.erase(timeDelayedActions_.begin(), firstLater);
    const engine::Handle<UiManager> self(this);
    for (TimeDelayedAction& entry : due) {
        entry.action();
        if (!self) return false;
    }
    return true;
}

void UiManager::Dispose() {
    std::vector<engine::Handle<engine::GameObject>> created = std::move(createdElements_);
    createdElements_.clear();
    for (const engine::Handle<engine::GameObject>& element : created) {
        if (engine::GameObject* object = element.Get()) engine::Object::Destroy(object);
    }
    std::erase_if(frameDelayedActions_, [](const FrameDelayedAction& queued) { return queued.removeOnSceneChange; });
    std::erase_if(timeDelayedActions_, [](const TimeDelayedAction& queued) { return queued.removeOnSceneChange; });
}

}  // namespace tolvan
