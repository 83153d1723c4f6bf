#pragma once

// A place that spawns one of its weighted objects within its radius. An authoring component
// of the scene tool, which turns it into the plain records the scene descs carry; the
// running game never uses it.

#include <vector>

#include "engine/scene/Component.h"
#include "world/desc/DropTableEntry.h"

namespace tolvan {

class ObjectSpawner : public engine::Component {
public:
    std::vector<WeightedObjectId> SpawnableObjects;
    float Radius = 0.0f;
};

}  // namespace tolvan
