#pragma once

#include <string>

#include "engine/assets/AssetRef.h"
#include "world/ObjDesc.h"

namespace tolvan {

// One playable scene.
class SceneDesc : public ObjDesc {
public:
    std::string SceneLevelName;          // the scene level the engine loads
    engine::AssetRef MusicTrackList;     // the scene's music (a track list)
    engine::AssetRef AmbienceEventName;  // the scene's outdoor ambience (a sound asset)
};

}  // namespace tolvan
