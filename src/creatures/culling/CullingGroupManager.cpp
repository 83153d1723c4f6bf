/*
 * Keeps spheres and targets in two parallel arrays, where one index names the same object in both,
 * in the engine's culling group and in the list of moving objects. Registering appends at
 * boundingSphereCount and unregistering moves the last entry into the gap, so the used entries
 * stay packed at the front. Update copies moving objects' positions into their spheres, and
 * visibility changes come back through OnStateChanged to the receiver at that index. Init has to
 * run first: without a culling group, registering and unregistering return at once.
 */
#include "creatures/culling/CullingGroupManager.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/util/GameObjectUtils.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

// The returned pointer does not own the manager. The new game object carries it and is destroyed
// on the next scene change, so a caller must not use the pointer past that.
CullingGroupManager* CullingGroupManager::CreateInstance(const std::string& name, engine::Camera* camera,
                                                         int startGroupSize, int arrayResizeStepSize) {
    engine::Debug::Log("CullingGroupManager(" + name + ") created.");
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* manager = object->AddComponent<CullingGroupManager>();
    manager->Init(camera, startGroupSize, arrayResizeStepSize);
    return manager;
}

// A negative start size becomes 0, and the first registration then grows the arrays. A second call
// drops all registrations and builds a new group, while the subscribed flag keeps the scene
// listener from being added twice.
void CullingGroupManager::Init(engine::Camera* camera, int startSize, int arrayResizeStepSize) {
    startGroupSize = std::max(startSize, 0);
    // A step of 0 would never make room for the next object.
    growGroupStepSize = std::max(arrayResizeStepSize, 1);
    movingTargetIndices.clear();
    boundingSpheres.assign(startGroupSize, {});
    targets.assign(startGroupSize, {});
    boundingSphereCount = 0;
    cullingGroup = std::make_unique<engine::CullingGroup>();
    // The span points into the vector's own storage. Reallocating the vector would leave it
    // dangling, which is why Resize passes a new one.
    cullingGroup->SetBoundingSpheres(std::span(boundingSpheres));
    cullingGroup->SetBoundingSphereCount(0);
    cullingGroup->SetTargetCamera(camera);
    cullingGroup->onStateChanged = [this](const engine::CullingGroupEvent& event) { OnStateChanged(event); };
    if (!subscribed) {
        Game::EventBus().Listen<TolvanEvent::OnSceneChange>(this, &CullingGroupManager::HandleSceneChange);
        subscribed = true;
    }
}

void CullingGroupManager::RegisterReceiver(engine::Component& component, ICullingGroupCallbackReceiver& receiver,
                                           bool isMovingObject) {
    if (!cullingGroup) return;
    // Growth is by a fixed step: with 10 of 10 entries used and a step of 5, the next registration
    // makes room for 15.
    if (Capacity() - boundingSphereCount <= 0) {
        const int length = Capacity() + growGroupStepSize;
        engine::Debug::LogWarning(fmt::format(
            "Performance warning: CullingGroupManager arrays size increased to {}. This shouldn't happen too often.",
            length));
        Resize(length);
    }
    engine::GameObject* object = component.gameObject();
    const float radius = GameObjectUtils::GetObjectRadius(object);
    if (radius < MinimumReliableRadius) {
        engine::Debug::LogWarning(
            fmt::format("CullingGroupManager(): For {} a rendering radius of only {} was "
                        "determined. It's rather unlikely that object culling will work "
                        "correctly.",
                        object->name(), radius));
    }
    // The entry is filled in before the count is raised, so the group is never told to cover an
    // index without a target.
    const int index = boundingSphereCount;
    boundingSpheres[index] = {component.transform()->position(), radius};
    targets[index] = {component.transform(), &receiver, isMovingObject};
    if (isMovingObject) movingTargetIndices.push_back(index);
    ++boundingSphereCount;
    cullingGroup->SetBoundingSphereCount(boundingSphereCount);
}

void CullingGroupManager::Unregister(const engine::Component& unregisteringComponent) {
    if (!cullingGroup) return;
    const engine::Transform* transform = unregisteringComponent.transform();
    int index = -1;
    // The search stops at the first match, so an object registered twice loses one entry per call.
    for (int i = 0; i < boundingSphereCount; ++i) {
        if (targets[i].Transform.Get() == transform) {
            index = i;
            break;
        }
    }
    if (index >= 0) {
        const int last = boundingSphereCount - 1;
        // The moving list holds indices, so it must follow the swap. Removing index 1 of 5 drops 1
        // from the list; if entry 4 was moving, 4 is dropped too and 1 is added for its new place.
        if (targets[index].IsMovingObject) RemoveMovingIndex(index);
        if (index != last && targets[last].IsMovingObject) {
            RemoveMovingIndex(last);
            movingTargetIndices.push_back(index);
        }
        // The group has to make the same swap as the arrays, or its indices would no longer match
        // the targets.
        cullingGroup->EraseSwapBack(index);
        boundingSpheres[index] = boundingSpheres[last];
        targets[index] = targets[last];
        targets[last] = {};
        --boundingSphereCount;
        cullingGroup->SetBoundingSphereCount(boundingSphereCount);
    }
    // Shrinking waits for more than two free steps and leaves one, so alternating calls do not
    // resize each time. With a step of 5 and 4 used, a capacity of 16 has 12 free and drops to 9.
    // The start size is no lower limit.
    if (Capacity() - boundingSphereCount > 2 * growGroupStepSize) {
        const int length = boundingSphereCount + growGroupStepSize;
        Resize(length);
        engine::Debug::LogWarning(fmt::format(
            "Performance warning: CullingGroupManager arrays were shrunk to {}. This shouldn't happen too often.",
            length));
    }
}

// The length must not be below boundingSphereCount; both callers pass at least the count plus one
// step.
void CullingGroupManager::Resize(int length) {
    boundingSpheres.resize(length);
    targets.resize(length);
    cullingGroup->SetBoundingSpheres(std::span(boundingSpheres));
    cullingGroup->SetBoundingSphereCount(boundingSphereCount);
}

void CullingGroupManager::RemoveMovingIndex(int index) {
    const auto found = std::find(movingTargetIndices.begin(), movingTargetIndices.end(), index);
    if (found != movingTargetIndices.end()) movingTargetIndices.erase(found);
}

void CullingGroupManager::Update() {
    for (const int index : movingTargetIndices) {
        // When the object is gone its sphere stays at the last position until the entry is
        // removed.
        if (const engine::Transform* transform = targets[index].Transform.Get()) {
            boundingSpheres[index].position = transform->position();
        }
    }
}

void CullingGroupManager::OnStateChanged(const engine::CullingGroupEvent& event) {
    if (event.index < 0 || event.index >= boundingSphereCount) return;
    const CullingGroupTarget& target = targets[event.index];
    // A receiver whose object is gone without unregistering is skipped, never called.
    if (!target.Transform || target.CallbackReceiver == nullptr) return;
    if (event.hasBecomeVisible()) {
        target.CallbackReceiver->OnVisibilityStateChanged(true);
    } else if (event.hasBecomeInvisible()) {
        target.CallbackReceiver->OnVisibilityStateChanged(false);
    }
}

void CullingGroupManager::HandleSceneChange() { engine::Object::Destroy(gameObject()); }

// The flag covers a manager destroyed without Init. Resetting the pointer turns later calls to
// Unregister or IsVisible into no-ops.
void CullingGroupManager::OnDestroy() {
    if (subscribed) {
        Game::EventBus().Unlisten<TolvanEvent::OnSceneChange>(this, &CullingGroupManager::HandleSceneChange);
        subscribed = false;
    }
    if (cullingGroup) cullingGroup->Dispose();
    cullingGroup.reset();
}

}  // namespace tolvan
