#pragma once

// The asset bundles that come inside the app package: named by "Config/BundledAssetBundles"
// (a bundle index), up to the stage of "Config/BundledAssetStage", read from the app's
// bundle folder (TolvanPaths) and handed to the asset manager as one set at start-up,
// before anything reads design data.

#include <memory>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "world/assets/AssetBundleJSON.h"

namespace tolvan {

class AssetManager;

class BundledAssetSet {
public:
    BundledAssetSet() = delete;

    // Opens every listed bundle that `manager` does not hold yet; one that is missing,
    // damaged or not the bundle its entry names is logged and left out, and the others
    // still load.
    static std::vector<std::shared_ptr<engine::AssetBundle>> Open(const AssetManager& manager);
    // Opens the set and adds it to `manager`; returns how many bundles were added.
    static std::size_t LoadInto(AssetManager& manager);
    // The entries of "Config/BundledAssetBundles" up to the package's stage.
    static std::vector<AssetBundleEntryJSON> Entries();
};

}  // namespace tolvan
