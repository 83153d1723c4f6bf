#pragma once

#include <string>

#include "world/ObjDesc.h"

namespace tolvan {

// One playable scene.
class SceneDesc : public ObjDesc {
public:
    std::string SceneLevelName;  // the scene level the engine loads
};

}  // namespace tolvan
