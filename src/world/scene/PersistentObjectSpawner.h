#pragma once

// A place where one object stays, in the state its text gives. An authoring component of the
// scene tool, which turns it into the plain records the scene descs carry; the running game
// never uses it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "world/desc/DescState.h"

namespace tolvan {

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
