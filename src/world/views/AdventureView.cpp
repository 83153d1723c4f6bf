/*
 * Adds the prefabs of the active events after the base spawn, provided the state is a scene
 * module.
 */
#include "world/views/AdventureView.h"

#include "protocol/SceneSpawnModule.h"

namespace tolvan {

void AdventureView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    SceneView::OnSpawn(state);
    if (const auto* scene = protocol::moduleCast<protocol::SceneSpawnModule>(&state)) {
        SpawnActiveEventPrefabs(scene->eventDescIds);
    }
}

}  // namespace tolvan
