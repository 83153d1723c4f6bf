#pragma once

// A component on a building's model that decides where the farmer stands and what using
// the building does (taking a seat on a bench, switching a lamp).

#include "engine/math/Math.h"

namespace tolvan {

class FarmerView;

class IBuildingCustomInteractionBehaviour {
public:
    virtual ~IBuildingCustomInteractionBehaviour() = default;
    virtual engine::Vector3 GetInteractionPosition(const FarmerView* farmer, float objectRadius) = 0;
    virtual bool Interact(FarmerView* farmer) = 0;
    virtual void OnBeginBuildingMovement() = 0;
    virtual void OnTap() = 0;
};

}  // namespace tolvan
