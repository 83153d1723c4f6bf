/*
 * Finds the toggle on the listener's own object at creation and forwards its changes to OnToggled.
 */
#include "debug/toggles/ToggleListener.h"

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

void ToggleListener::Awake() {
    toggle = GetComponent<engine::Toggle>();
    if (!toggle) {
        engine::Debug::LogError("No toggle on " + gameObject()->name() + " Disabling component.", this);
        SetEnabled(false);
        return;
    }
    const engine::Handle<ToggleListener> self(this);
    // The callback holds a handle, so a change arriving after the listener or its control is gone
    // does nothing.
    toggle->onValueChanged.AddListener([self](bool) {
        ToggleListener* listener = self.Get();
        engine::Toggle* control = listener != nullptr ? listener->toggle.Get() : nullptr;
        if (control != nullptr) listener->OnToggled(*control);
    });
}

}  // namespace tolvan
