#pragma once

// Plays its object's default clip from the start every time the object is switched on.

#include "engine/animation/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class AnimationStartOnEnable : public engine::Component {
public:
    engine::Handle<engine::Animation> Animation;

    static void RegisterType();

    void Awake() override;
    void OnEnable() override;
};

}  // namespace tolvan
