/*
 * Runs Pass each frame on the foliage animators that a culling group reports visible. Subscribing
 * or unsubscribing marks the set dirty, and LateUpdate then schedules a rebuild that waits for the
 * loading screen to be gone. The rebuild gives each subscriber a sphere at its own index, and
 * culling events use that index to update the visible list. A scene change empties the lists and
 * outdates rebuilds already scheduled.
 */
#include "render/foliage/FoliageAnimationManager.h"

#include <algorithm>
#include <string>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/util/Stopwatch.h"
#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "render/foliage/FoliageAnimator.h"
#include "world/scene/LevelController.h"

namespace tolvan {

namespace {

engine::Handle<FoliageAnimationManager>& Current() {
    static engine::Handle<FoliageAnimationManager> current;
    return current;
}

}  // namespace

FoliageAnimationManager* FoliageAnimationManager::Instance() {
    // The handle yields null once the manager is gone, so the next call makes a new one.
    if (FoliageAnimationManager* existing = Current().Get()) return existing;
    engine::GameObject* object = engine::GameObject::Create("FoliageAnimationManager");
    // The manager outlives its scene, which is why HandleSceneChange has to empty the lists
    // itself.
    engine::Object::DontDestroyOnLoad(object);
    auto* manager = object->AddComponent<FoliageAnimationManager>();
    Current() = engine::Handle<FoliageAnimationManager>(manager);
    return manager;
}

bool FoliageAnimationManager::InstanceExists() { return static_cast<bool>(Current()); }

void FoliageAnimationManager::Awake() {
    NewCullingGroup();
    Game::EventBus().Listen<TolvanEvent::OnSceneChange>(this, &FoliageAnimationManager::HandleSceneChange);
}

void FoliageAnimationManager::OnDestroy() {
    Game::EventBus().Unlisten<TolvanEvent::OnSceneChange>(this, &FoliageAnimationManager::HandleSceneChange);
    if (cullingGroup) cullingGroup->Dispose();
}

void FoliageAnimationManager::NewCullingGroup() {
    if (cullingGroup) cullingGroup->Dispose();
    cullingGroup = std::make_unique<engine::CullingGroup>();
    cullingGroup->onStateChanged = [this](const engine::CullingGroupEvent& event) { OnStateChanged(event); };
    // The new group has no spheres yet; the flag makes LateUpdate schedule the rebuild that
    // supplies them.
    dirty = true;
}

void FoliageAnimationManager::HandleSceneChange() {
    subscribed.clear();
    visible.clear();
    // A rebuild scheduled at generation 3 finds 4 here and does nothing.
    ++generation;
    // An outdated handler returns without reaching Rebuild, so the flag must be reset here or no
    // further rebuild would be scheduled.
    rebuildPending = false;
    NewCullingGroup();
}

void FoliageAnimationManager::Subscribe(FoliageAnimator& animator) {
    subscribed.emplace_back(&animator);
    dirty = true;
}

void FoliageAnimationManager::Unsubscribe(FoliageAnimator& animator) {
    const engine::Handle<FoliageAnimator> key(&animator);
    std::erase(subscribed, key);
    std::erase(visible, key);
    dirty = true;
}

void FoliageAnimationManager::LateUpdate() {
    // However many animators subscribe while the loading screen is up, the pending flag lets only
    // one handler be added for them.
    if (dirty && !rebuildPending) {
        rebuildPending = true;
        // The handler may run after the manager is gone or the scene has changed, so it captures a
        // handle and the generation instead of relying on this.
        const engine::Handle<FoliageAnimationManager> self(this);
        const int scheduledFor = generation;
        Game::IsLoadingScreenDestroyed().AddHandler([self, scheduledFor] {
            FoliageAnimationManager* manager = self.Get();
            if (manager != nullptr && manager->generation == scheduledFor) manager->Rebuild();
        });
    }
    // Iterates over a copy, so a Pass that changes the visible list cannot invalidate the loop.
    const std::vector<engine::Handle<FoliageAnimator>> seen = visible;
    for (const auto& handle : seen) {
        if (FoliageAnimator* animator = handle.Get()) animator->Pass();
    }
}

void FoliageAnimationManager::Rebuild() {
    const Stopwatch stopwatch;
    // Emptied because the events of the new culling group fill it again.
    visible.clear();
    cullingGroup->Dispose();
    cullingGroup = std::make_unique<engine::CullingGroup>();
    cullingGroup->onStateChanged = [this](const engine::CullingGroupEvent& event) { OnStateChanged(event); };
    spheres.clear();
    for (const auto& handle : subscribed) {
        const FoliageAnimator* animator = handle.Get();
        // The plant's own circle: its radius, where a squared radius would cull small
        // plants too early and keep large ones long after they left the screen.
        spheres.push_back(animator != nullptr ? engine::BoundingSphere{animator->GroupCenter, animator->GroupRadius}
                                              : engine::BoundingSphere{});
    }
    cullingGroup->SetBoundingSpheres(spheres);
    cullingGroup->SetBoundingSphereCount(static_cast<int>(spheres.size()));
    const LevelController* level = Game::LevelController().Get();
    cullingGroup->SetTargetCamera(level != nullptr ? level->CamMain.Get() : nullptr);
    const auto took = static_cast<float>(stopwatch.ElapsedSeconds());
    engine::Debug::Log("Foliage setup took " + std::to_string(FoliageAnimator::TotalSetupTime + took) + "secs.");
    // Reset after logging so that the next rebuild does not count the same time again.
    FoliageAnimator::TotalSetupTime = 0.0f;
    dirty = false;
    rebuildPending = false;
}

void FoliageAnimationManager::OnStateChanged(const engine::CullingGroupEvent& event) {
    // The list may have shrunk since the spheres were set: with five spheres and four subscribers
    // left, index 4 is ignored.
    if (event.index < 0 || static_cast<std::size_t>(event.index) >= subscribed.size()) return;
    const engine::Handle<FoliageAnimator>& animator = subscribed[static_cast<std::size_t>(event.index)];
    if (event.hasBecomeVisible()) {
        // The search keeps an animator from being listed twice, which would run its Pass twice in
        // a frame.
        if (std::find(visible.begin(), visible.end(), animator) == visible.end()) visible.push_back(animator);
    } else if (event.hasBecomeInvisible()) {
        std::erase(visible, animator);
    }
}

}  // namespace tolvan
