#pragma once

// The loading screen that covers the game while a stage the server requires is still being
// downloaded, and the window manager's small loading icon that each asset read restarts. The client implements it on the screens' loading screen
// (client/AssetLoadingScreen) and installs it at start-up (client/InstallPorts).

#include "core/Port.h"

namespace tolvan {

class IAssetLoadingScreen : public Port<IAssetLoadingScreen> {
public:
    static constexpr const char* PortName = "IAssetLoadingScreen";

    virtual ~IAssetLoadingScreen() = default;

    // Shows the screen for the download only (no scene load follows it).
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Restarts the loading icon's fade; nothing while no window manager runs.
    virtual void TriggerLoadingIcon() {}
};

}  // namespace tolvan
