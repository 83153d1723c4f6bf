#pragma once

// Keeps every plant animator of the scene in one culling group of the main camera, so only
// plants on screen get their pass. It outlives scenes: a scene change empties its lists, and
// the culling group is built again once the loading screen is gone.

#include <memory>
#include <vector>

#include "engine/camera/CullingGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class FoliageAnimator;

class FoliageAnimationManager : public engine::Component {
public:
    static FoliageAnimationManager* Instance();
    static bool InstanceExists();

    void Subscribe(FoliageAnimator& animator);
    void Unsubscribe(FoliageAnimator& animator);

    const std::vector<engine::Handle<FoliageAnimator>>& subscribedAnimators() const { return subscribed; }
    const std::vector<engine::Handle<FoliageAnimator>>& visibleAnimators() const { return visible; }
    bool isCullingGroupDirty() const { return dirty; }
    bool isCullingGroupRebuildPending() const { return rebuildPending; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void NewCullingGroup();
    void Rebuild();
    void HandleSceneChange();
    void OnStateChanged(const engine::CullingGroupEvent& event);

    std::vector<engine::Handle<FoliageAnimator>> subscribed;
    std::vector<engine::Handle<FoliageAnimator>> visible;
    std::vector<engine::BoundingSphere> spheres;
    std::unique_ptr<engine::CullingGroup> cullingGroup;
    bool dirty = false;
    bool rebuildPending = false;
    // Bumped at each scene change, so a rebuild scheduled for an old scene does nothing.
    int generation = 0;
};

}  // namespace tolvan
