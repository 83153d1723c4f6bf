/*
 * Pairs a farmer's handle with a distance, zero by default.
 */
#pragma once

#include "engine/scene/Handle.h"

namespace tolvan {

class FarmerView;

struct FarmerDistance {
    engine::Handle<FarmerView> Farmer;
    float Distance = 0.0f;
};

}  // namespace tolvan
