#pragma once

#include "world/LevelLockedDesc.h"

namespace tolvan {

// A place on the world map (a farm, a house, an adventure zone).
class SceneGroupDesc : public LevelLockedDesc {
public:
    bool isExpedition = false;
};

}  // namespace tolvan
