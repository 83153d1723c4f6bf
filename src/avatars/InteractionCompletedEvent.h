#pragma once

// The payload of a completed interaction: the object the farmer worked on and the farmer.

#include "avatars/FarmerView.h"
#include "engine/scene/Handle.h"
#include "world/views/ObjView.h"

namespace tolvan {

struct InteractionCompletedEvent {
    engine::Handle<ObjView> Interactive;
    engine::Handle<FarmerView> Farmer;
};

}  // namespace tolvan
