#pragma once

// Object spawners of scenes, rooms and farm expansions as the authoring tool stores them;
// the server acts on them, the client only carries them.

#include <cstdint>
#include <string>
#include <vector>

#include "world/desc/DropTableEntry.h"
#include "world/navigation/Vector3f.h"

namespace tolvan {

class ObjectSpawnerData {
public:
    Vector3f position;
    Vector3f scale;
    Vector3f eulerRotation;
    std::vector<WeightedObjectId> spawnableObjects;
};

class ObjectSpawnerGroupData {
public:
    std::vector<ObjectSpawnerData> objectSpawnerData;
};

class PersistentObjectSpawnerData {
public:
    Vector3f position;
    Vector3f rotation;
    Vector3f scale;
    int32_t spawnableObject = 0;
    int32_t rooms = 0;
    std::string state;
};

}  // namespace tolvan
