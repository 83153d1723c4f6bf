#pragma once

// Where farmers stand to use a building: the first placement is the one a farmer walks to.

#include <vector>

#include "engine/math/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class ObjectInteractionPositions : public engine::Component {
public:
    std::vector<engine::Handle<engine::Transform>> Positions;
};

// Marks a model as one NPCs use; it has no data and no behaviour.
class BuildingNpcInteractionSetup : public engine::Component {};

}  // namespace tolvan
