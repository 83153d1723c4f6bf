#pragma once

// Where the server places players, NPC slots and entries of a scene. The client carries
// these with the scene records and never interprets them.

#include <cstdint>
#include <vector>

#include "world/navigation/Vector3f.h"

namespace tolvan {

enum class SpawnpointType : int32_t { Player = 0, NpcSlot = 1, EntryExit = 2, DayNightReset = 3 };

class Spawnpoint {
public:
    Vector3f position;
    Vector3f rotation;             // Euler angles in degrees
    std::vector<int32_t> descIds;  // which descs may appear there
    SpawnpointType type = SpawnpointType::Player;
};

class SpawnpointGroup {
public:
    std::vector<Spawnpoint> points;
};

}  // namespace tolvan
