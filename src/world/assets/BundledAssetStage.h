#pragma once

// The highest asset stage whose bundles come inside the app package
// ("Config/BundledAssetStage").

#include <optional>

#include "world/assets/AssetStage.h"

namespace tolvan {

class BundledAssetStage {
public:
    static constexpr const char* ResourcePath = "Config/BundledAssetStage";

    AssetStage BundledStage = AssetStage::None;

    // A missing or malformed asset is logged and yields nullopt.
    static std::optional<BundledAssetStage> LoadFromResources();
};

}  // namespace tolvan
