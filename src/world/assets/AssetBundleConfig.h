#pragma once

// Where the asset bundles come from and whether they are used at all.

#include <string>
#include <vector>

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

    // The configurations the authoring tools offer, in their order: no bundles, local
    // bundles per platform, remote bundles per platform (the remote ones at the game
    // version with "-SNAPSHOT" read as "-QA"). The running game always takes Get().
    static const std::vector<AssetBundleConfig>& DefaultConfigs();

    // The authoring tools keep their choice under the preference keys
    // "editor.assetbundles.enabled", "editor.assetbundles.islocalpath",
    // "editor.assetbundles.localpath" and "editor.assetbundles.version"; the running game
    // never reads them, so it has no names for them.
};

}  // namespace tolvan
