#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Template.h"
#include "world/records/ObjectSpawnerData.h"

namespace tolvan {

// The objects a scene shows while one event runs; id -1 is the set shown when none of the
// scene's events is active.
struct SceneEventData {
    static constexpr int32_t NoActiveEvent = -1;

    int32_t eventDescId = NoActiveEvent;
    engine::Template eventPrefab;
    std::vector<ObjectSpawnerData> objectSpawners;
    std::vector<ObjectSpawnerGroupData> objectSpawnerGroups;
    std::vector<PersistentObjectSpawnerData> persistentObjectSpawners;
};

}  // namespace tolvan
