/*
 * Writes the two rain debug flags of the mood controller and keeps the two switches from being
 * operated together. Each OnToggled sets its own flag first, then looks up the listeners of the
 * other class and locks or frees their controls.
 */
#include "debug/toggles/RainToggleListeners.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/mood/LevelMoodController.h"

namespace tolvan {

namespace {

// The toggle of the other rain switch in the scene, when there is one.
template <class Other>
void SetOtherInteractable(bool interactable) {
    for (Other* other : engine::GameObject::FindObjectsOfType<Other>()) {
        if (engine::Toggle* control = other->toggle.Get()) control->SetInteractable(interactable);
    }
}

}  // namespace

void AlwaysRainToggleListener::RegisterType() {
    engine::TypeRegistry::Register<AlwaysRainToggleListener>("Tolvan.AlwaysRainToggleListener").Base<engine::Component>();
}

void AlwaysRainToggleListener::OnToggled(engine::Toggle& change) {
    LevelMoodController::Instance()->AlwaysRainDebug = change.isOn();
    // The state is negated: on passes false and locks the other control, off passes true and frees
    // it. The other switch's flag is not touched.
    SetOtherInteractable<NeverRainToggleListener>(!change.isOn());
}

void NeverRainToggleListener::RegisterType() {
    engine::TypeRegistry::Register<NeverRainToggleListener>("Tolvan.NeverRainToggleListener").Base<engine::Component>();
}

void NeverRainToggleListener::OnToggled(engine::Toggle& change) {
    LevelMoodController::Instance()->NeverRainDebug = change.isOn();
    SetOtherInteractable<AlwaysRainToggleListener>(!change.isOn());
}

}  // namespace tolvan
