#pragma once

// Names of the bundle folder and the bundle index of a content version.

#include <string>

namespace tolvan {

class AssetBundleHelper {
public:
    // "bundle_" followed by the configuration's content version.
    static std::string GetAssetBundleDirectory(bool forceRuntimeConfig = false);
    static std::string GetAssetBundleJSONFilename() { return "assetbundles.json"; }
};

}  // namespace tolvan
