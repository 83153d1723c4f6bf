#pragma once

// A button that shows and hides another object.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class BtnGameObjectToggle : public engine::Component {
public:
    engine::Handle<TolvanButton> toggleButton;
    engine::Handle<engine::GameObject> objectToToggle;
    bool HideObjectOnAwake = false;

    // Registers "Tolvan.BtnGameObjectToggle" (once).
    static void RegisterType();

    void Awake() override;
    void Toggle();
};

}  // namespace tolvan
