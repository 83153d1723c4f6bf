#pragma once

// The screens' loading screen, shown for an asset download.

#include "world/assets/IAssetLoadingScreen.h"

namespace tolvan {

class AssetLoadingScreen final : public IAssetLoadingScreen {
public:
    void Show() override;
    void Hide() override;
};

}  // namespace tolvan
