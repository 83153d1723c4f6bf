#pragma once

// Layout holders whose fields are set on their objects: a panel, and a panel with a button.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class WithPanel : public engine::Component {
public:
    engine::Handle<engine::RectTransform> panel;

    // Registers "Tolvan.WithPanel" and "Tolvan.ButtonPanel" (once).
    static void RegisterType();
};

class ButtonPanel : public WithPanel {
public:
    engine::Handle<TolvanButton> button;
};

}  // namespace tolvan
