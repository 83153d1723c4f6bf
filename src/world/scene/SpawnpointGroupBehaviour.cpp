/*
 * Flattens the objects below a group into plain records that hold values instead of references to
 * the components.
 */
#include "world/scene/SpawnpointGroupBehaviour.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "world/scene/SpawnpointBehaviour.h"

namespace tolvan {

SpawnpointGroup SpawnpointGroupBehaviour::GetData() const {
    SpawnpointGroup group;
    for (const SpawnpointBehaviour* behaviour : GetComponentsInChildren<SpawnpointBehaviour>()) {
        Spawnpoint point;
        point.position = Vector3f(behaviour->transform()->position());
        point.rotation = Vector3f(behaviour->transform()->eulerAngles());
        point.descIds = behaviour->descIds;
        point.type = behaviour->type;
        // The point is rebuilt on each pass, so its desc list can be moved instead of copied
        // again.
        group.points.push_back(std::move(point));
    }
    return group;
}

}  // namespace tolvan
