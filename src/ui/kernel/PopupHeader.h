#pragma once

// The header of a popup: its title and its close (and help) buttons, set on the template.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class PopupHeader : public engine::Component {
public:
    engine::Handle<TolvanButton> CloseButton;
    engine::Handle<TolvanButton> HelpButton;
    engine::Handle<TolvanText> HeaderText;

    // Registers "Tolvan.PopupHeader" (once).
    static void RegisterType();
};

}  // namespace tolvan
