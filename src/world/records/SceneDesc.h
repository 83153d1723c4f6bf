#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "world/desc/ObjDesc.h"
#include "world/records/ObjectSpawnerData.h"
#include "world/records/SceneEventData.h"
#include "world/records/Spawnpoint.h"

namespace tolvan {

// One playable scene.
class SceneDesc : public ObjDesc {
public:
    std::vector<SpawnpointGroup> spawnpointGroups;
    std::vector<ObjectSpawnerData> objectSpawners;
    std::vector<ObjectSpawnerGroupData> objectSpawnerGroups;
    std::vector<PersistentObjectSpawnerData> persistentObjectSpawners;
    bool singlePlayer = false;
    int32_t parentSceneGroupDescId = 0;
    std::string SceneLevelName;  // the scene level the engine loads
    bool HasHiddenObjects = false;
    bool isRainAllowed = true;
    bool hidePlayerAnnouncements = false;
    bool hidePlayerDirectionBubbles = false;
    engine::AssetRef MusicTrackList;     // the scene's music (a track list)
    engine::AssetRef AmbienceEventName;  // the scene's outdoor ambience (a sound asset)
    std::vector<SceneEventData> events;
};

// The scene kinds whose own views set them up.
class FarmDesc : public SceneDesc {
public:
    std::string ViewType() const override { return "Tolvan.FarmView"; }
};
class AdventureDesc : public SceneDesc {
public:
    std::string ViewType() const override { return "Tolvan.AdventureView"; }
};

}  // namespace tolvan
