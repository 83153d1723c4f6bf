#pragma once

// A building view made as its spawn message makes it: at the origin, unrotated, variant 1,
// of that owner; the message's own fields (an upgrade tier, say) are the caller's.

#include <cstdint>
#include <memory>

#include "protocol/Vector3fModule.h"
#include "world/desc/ObjDesc.h"
#include "world/views/ObjViewFactory.h"

namespace tolvan::testing {

template <typename SpawnModule>
ObjView* SpawnBuilding(const std::shared_ptr<ObjDesc>& desc, int32_t objId, int64_t owner, SpawnModule spawn) {
    spawn.objId = objId;
    spawn.descId = desc->id;
    spawn.position = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
    spawn.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
    spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
    spawn.variant = 1;
    spawn.ownerId = owner;
    return ObjViewFactory::CreateView(desc, objId, spawn).Get();
}

}  // namespace tolvan::testing
