/*
 * Removes authoring components once a level scene starts and logs how long that took. Start
 * decides which root does the work, and the static cleanup then sweeps by type instead of walking
 * the hierarchy, so one call also covers the inner roots.
 */
#include "world/scene/ClusterRoot.h"

#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "net/time/ServerTime.h"
#include "world/navigation/PointsArea.h"
#include "world/navigation/PolyPoint.h"

namespace tolvan {

void ClusterRoot::Start() {
    // Inner roots leave the work to the outermost one.
    for (engine::Transform* up = transform()->parent(); up != nullptr; up = up->parent()) {
        // Any root above, however distant, is enough to stop here.
        if (up->gameObject()->GetComponent<ClusterRoot>() != nullptr) return;
    }
    const int64_t started = ServerTime::CurrentTimeMillis();
    CleanupEditorComponents();
    engine::Debug::LogFormat("Miliseconds elapsed cleaning up all editor components from scene: {}",
                             ServerTime::CurrentTimeMillis() - started);
}

void ClusterRoot::CleanupEditorComponents() {
    for (ClusterRoot* root : engine::GameObject::FindObjectsOfType<ClusterRoot>(true)) {
        if (ClipperArea* outline = root->GetComponent<ClipperArea>()) engine::Object::Destroy(outline);
        // Only the component goes and its object stays, whereas a corner below loses its whole
        // object. The root whose Start is running can be among these, so Start uses no member
        // after the call.
        engine::Object::Destroy(root);
    }
    for (PolyPoint* point : engine::GameObject::FindObjectsOfType<PolyPoint>(true))
        engine::Object::Destroy(point->gameObject());
}

}  // namespace tolvan
