#pragma once

#include <memory>

#include "engine/math/Transform.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

// On a room's model: the materials that wall and floor decorations overwrite (the model's
// renderers share them) and, optionally, the point the room centres on.
class RoomViewReferenceHolder : public engine::Component {
public:
    std::shared_ptr<engine::Material> WallsDecorationMaterial;
    std::shared_ptr<engine::Material> FloorDecorationMaterial;
    engine::Handle<engine::Transform> CustomRoomCenter;
};

}  // namespace tolvan
