#pragma once

#include <cstdint>

#include "world/desc/ObjDesc.h"

namespace tolvan {

// An expedition to a scene group.
class ExpeditionDesc : public ObjDesc {
public:
    int32_t sceneGroupDescId = 0;
};

}  // namespace tolvan
