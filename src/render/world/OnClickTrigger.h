#pragma once

// Fires an animation on a tapped piece of scenery: a click the event system delivers sets
// the animator trigger TriggerParamName on its own object.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventSystemHandlers.h"

namespace tolvan {

class OnClickTrigger : public engine::Component, public engine::IPointerClickHandler {
public:
    std::string TriggerParamName;
    engine::Handle<engine::Animator> anim;

    static void RegisterType();

    void Awake() override { anim = GetComponent<engine::Animator>(); }
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace tolvan
