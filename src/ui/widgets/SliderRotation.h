#pragma once

// Turns a preview model about the vertical axis by a slider: a value v is a turn of v x 360
// degrees.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class SliderRotation : public engine::Component {
public:
    static void RegisterType();

    engine::Handle<engine::GameObject> rotatingObject;

    void Awake() override;
    void OnDestroy() override;

private:
    int listener_ = -1;
};

}  // namespace tolvan
