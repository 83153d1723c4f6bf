#pragma once

// The content of one tab of the settings window.

#include "ui/kernel/BaseUiElement.h"

namespace tolvan {

class SettingsTabContentUi : public BaseUiElement {
public:
    // Registers "Tolvan.SettingsTabContentUi" (once).
    static void RegisterType();

    // Once, at the window's first opening.
    virtual void Setup() = 0;
    virtual void OnOpenTab() {}
    virtual void OnCloseTab() {}
};

}  // namespace tolvan
