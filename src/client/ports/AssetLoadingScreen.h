#pragma once

// The screens' loading screen, shown for an asset download, and the window manager's
// loading icon.

#include "world/assets/IAssetLoadingScreen.h"

namespace tolvan {

class AssetLoadingScreen final : public IAssetLoadingScreen {
public:
    void Show() override;
    void Hide() override;
    void TriggerLoadingIcon() override;
};

}  // namespace tolvan
