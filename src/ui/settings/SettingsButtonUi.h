#pragma once

// A head-up display button that opens the settings window.

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class SettingsButtonUi : public BaseUi {
public:
    engine::Handle<TolvanButton> button;

    // Registers "Tolvan.SettingsButtonUi" (once).
    static void RegisterType();

    void Awake() override;
    // Creates the window on first use, then opens it.
    static void OpenSettings();
};

}  // namespace tolvan
