#pragma once

// The loading screen that covers the game while a stage the server requires is still being
// downloaded. The client implements it on the screens' loading screen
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
};

}  // namespace tolvan
