#pragma once

// Holds a dropdown and its caption for the window that fills them; no behaviour of its own.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace tolvan {

class DropdownText : public engine::Component {
public:
    engine::Handle<engine::Dropdown> dropdown;
    engine::Handle<engine::Text> text;

    // Registers "Tolvan.DropdownText" (once).
    static void RegisterType();
};

}  // namespace tolvan
