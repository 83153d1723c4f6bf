#pragma once

// Where the asset bundles come from and whether they are used at all.

#include <string>

namespace tolvan {

class AssetBundleConfig {
public:
    std::string Name;
    bool UseAssetBundles = true;
    // Bundles are read from a local folder instead of the content server.
    bool IsLocalPath = false;
    // The local folder, or a path prefix on the content server.
    std::string LocalAssetBundlePathOrPrefix;
    // The content version.
    std::string VersionString;

    // "Default": bundles on, from the content server without a prefix, at the game version.
    static AssetBundleConfig GetDefault();
    static AssetBundleConfig Get(bool forceRuntimeConfig = false);
};

}  // namespace tolvan
