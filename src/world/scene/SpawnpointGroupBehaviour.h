#pragma once

// Authoring components of the scene tool for spawn points and object spawners; the tool
// turns them into the plain records the scene descs carry. The running game never uses
// them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "world/desc/DescState.h"
#include "world/desc/DropTableEntry.h"
#include "world/records/Spawnpoint.h"

namespace tolvan {

class SpawnpointBehaviour : public engine::Component {
public:
    std::vector<int32_t> descIds;
    SpawnpointType type = SpawnpointType::Player;
};

class SpawnpointGroupBehaviour : public engine::Component {
public:
    // One point per active SpawnpointBehaviour on this object and below, in hierarchy
    // order, at its world position and rotation.
    SpawnpointGroup GetData() const;
};

class ObjectSpawner : public engine::Component {
public:
    std::vector<WeightedObjectId> SpawnableObjects;
    float Radius = 0.0f;
};

class ObjectSpawnerGroup : public engine::Component {
public:
    std::string DummyCommentField;  // a designer's note
};

class PersistentObjectSpawner : public engine::Component {
public:
    int32_t SpawnableObject = 0;
    int32_t rooms = 0;
    std::string state;
    bool IsConstructionSite = false;
    // Previews the state in the tool.
    std::shared_ptr<DescState> renderState;
};

}  // namespace tolvan
