#pragma once

// What an NPC's work states need to keep in step with its home's production clip. The
// building's machine is held weakly: a building moved or rotated away is simply no longer
// followed.

#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"

namespace tolvan {

struct NpcProductionClipSyncData {
    engine::Handle<engine::Animator> HomeViewAnimator;
    // Seconds; 0 or less when the building has no production clip.
    float BuildingProductionClipLength = 0.0f;
    int BuildingProductionClipLayer = 0;
};

}  // namespace tolvan
