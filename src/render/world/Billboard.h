#pragma once

// Turns its object once, at creation, to face the game's fixed camera direction (not the live
// camera's: later camera moves do not turn it); with RotateAroundYOnly it only turns about
// the vertical axis.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tolvan {

class Billboard : public engine::Component {
public:
    static const engine::Quaternion MainCameraRotation;

    bool RotateAroundYOnly = false;

    static void RegisterType();

    void UpdateBillboard();
    void Awake() override { UpdateBillboard(); }
};

}  // namespace tolvan
