#pragma once

#include <cstdint>

#include "world/desc/ObjDesc.h"

namespace tolvan {

// An order board.
class OrderboardDesc : public ObjDesc {
public:
    int32_t resetCooldown = 0;     // seconds
    int32_t completeCooldown = 0;  // seconds
};

}  // namespace tolvan
