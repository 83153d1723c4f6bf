#pragma once

// The settings window: graphics, language, sound, notifications, the legal pages and the
// player's account. Which tabs it shows, in which order, comes from its template.

#include "ui/settings/SettingsTabUi.h"
#include "ui/kernel/TabbedWindow.h"

namespace tolvan {

class SettingsUi : public TabbedWindow<SettingsTabUi> {
public:
    // Registers "Tolvan.SettingsUi" (once).
    static void RegisterType();
    // Closes the window when it exists and shows.
    static void CloseIfOpen();

protected:
    void OnCreate() override;
};

}  // namespace tolvan
