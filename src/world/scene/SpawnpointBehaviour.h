#pragma once

// A spawn point: which descs may appear there and what kind of point it is. An authoring
// component of the scene tool, which turns it into the plain records the scene descs carry;
// the running game never uses it.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "world/records/Spawnpoint.h"

namespace tolvan {

class SpawnpointBehaviour : public engine::Component {
public:
    std::vector<int32_t> descIds;
    SpawnpointType type = SpawnpointType::Player;
};

}  // namespace tolvan
