/*
 * Turns a toggle's changes into animator triggers. Awake looks up both components on the same
 * object and starts listening, OnEnable replays the selected look, and both paths end in Fire.
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/widgets/ToggleAnimation.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ToggleAnimation::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<ToggleAnimation>("Tolvan.ToggleAnimation").Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

void ToggleAnimation::Awake() {
    toggle = GetComponent<engine::Toggle>();
    animator = GetComponent<engine::Animator>();
    if (toggle) listener_ = toggle->onValueChanged.AddListener([this](bool on) { Fire(on ? "Pressed" : "Normal"); });
}

// The change event does not report a toggle that is already on when the object appears, so that
// state gets its own trigger.
void ToggleAnimation::OnEnable() {
    if (toggle && toggle->isOn()) Fire("AppearSelected");
}

void ToggleAnimation::OnDestroy() {
    if (engine::Toggle* own = toggle.Get(); own && listener_ >= 0) own->onValueChanged.RemoveListener(listener_);
}

// Triggers for a missing or inactive animator are dropped, not kept for later.
void ToggleAnimation::Fire(const char* trigger) {
    if (engine::Animator* own = animator.Get(); own && own->isActiveAndEnabled()) own->SetTrigger(trigger);
}

}  // namespace tolvan
