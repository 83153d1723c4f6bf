#pragma once

// Tells registered objects whether the camera sees them, through one engine culling group
// bound to a camera: one bounding sphere per object, the spheres of moving objects following
// them every frame. Visibility only, no distance bands. It destroys itself on the next scene
// change.

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "creatures/culling/CullingGroupTarget.h"
#include "creatures/culling/ICullingGroupCallbackReceiver.h"
#include "engine/camera/CullingGroup.h"
#include "engine/scene/Component.h"

namespace tolvan {

class CullingGroupManager : public engine::Component {
public:
    // A rendering radius below this makes culling unreliable (warned, registered anyway).
    static constexpr float MinimumReliableRadius = 0.05f;

    static CullingGroupManager* CreateInstance(const std::string& name, engine::Camera* camera, int startGroupSize,
                                               int arrayResizeStepSize);
    void Init(engine::Camera* camera, int startGroupSize, int arrayResizeStepSize);

    template <class T>
    requires std::derived_from<T, engine::Component> && std::derived_from<T, ICullingGroupCallbackReceiver>
    void Register(T& registeringComponent, bool isMovingObject) {
        RegisterReceiver(registeringComponent, registeringComponent, isMovingObject);
    }
    void Unregister(const engine::Component& unregisteringComponent);

    int BoundingSphereCount() const { return boundingSphereCount; }
    int Capacity() const { return static_cast<int>(boundingSpheres.size()); }
    const std::vector<int>& MovingTargetIndices() const { return movingTargetIndices; }
    const engine::BoundingSphere& SphereAt(int index) const { return boundingSpheres.at(index); }
    const CullingGroupTarget& TargetAt(int index) const { return targets.at(index); }
    bool IsVisible(int index) const { return cullingGroup && cullingGroup->IsVisible(index); }

    void Update() override;
    void OnDestroy() override;

private:
    void RegisterReceiver(engine::Component& component, ICullingGroupCallbackReceiver& receiver, bool isMovingObject);
    void Resize(int length);
    void RemoveMovingIndex(int index);
    void OnStateChanged(const engine::CullingGroupEvent& event);
    void HandleSceneChange();

    std::unique_ptr<engine::CullingGroup> cullingGroup;
    std::vector<engine::BoundingSphere> boundingSpheres;
    std::vector<CullingGroupTarget> targets;
    std::vector<int> movingTargetIndices;
    int boundingSphereCount = 0;
    int startGroupSize = 0;
    int growGroupStepSize = 0;
    bool subscribed = false;
};

}  // namespace tolvan
