#pragma once

// A debug switch bound to the toggle control on its own object: each change of the control
// reaches OnToggled. Nothing pushes the control's first state, so the switch keeps the
// feature's own default until someone operates the control.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Toggle.h"

namespace tolvan {

class ToggleListener : public engine::Component {
public:
    engine::Handle<engine::Toggle> toggle;

    // The creation step: binds the toggle, or logs and disables the listener without one.
    void Awake() override;
    virtual void OnToggled(engine::Toggle& change) = 0;

protected:
    // False when the creation step found no toggle.
    bool Bound() const { return static_cast<bool>(toggle); }
};

}  // namespace tolvan
