#pragma once

// The root of a group of spawn points. An authoring component of the scene tool, which turns
// it into the plain records the scene descs carry; the running game never uses it.

#include "engine/scene/Component.h"
#include "world/records/Spawnpoint.h"

namespace tolvan {

class SpawnpointGroupBehaviour : public engine::Component {
public:
    // One point per active SpawnpointBehaviour on this object and below, in hierarchy
    // order, at its world position and rotation.
    SpawnpointGroup GetData() const;
};

}  // namespace tolvan
