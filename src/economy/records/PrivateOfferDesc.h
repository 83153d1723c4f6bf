#pragma once

#include <cstdint>

#include "world/desc/ObjDesc.h"

namespace tolvan {

// A private offer: which product it offers and for how long.
class PrivateOfferDesc : public ObjDesc {
public:
    int32_t productDescId = 0;
    int32_t timeLimit = 0;  // minutes from the offer's start
};

}  // namespace tolvan
