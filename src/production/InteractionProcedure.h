#pragma once

// Times the work of farmers on one harvestable object while they interact with it; sits on
// the object's scene object for that time.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class IHarvestable;

// The harvest state of the worked object.
struct InteractionStats {
    // The share of the work done, 0..1.
    float Progress = 0.0f;
};

class InteractionProcedure : public engine::Component {
public:
    // The harvested object; a destroyed one reads as none.
    engine::Handle<engine::Component> interactiveObj;
    // Server milliseconds at which the interaction started.
    int64_t startTimeMs = 0;
    InteractionStats Stats;

    IHarvestable* InteractiveObject() const;
};

}  // namespace tolvan
