/*
 * Derives the bundle folder name from the configuration, passing forceRuntimeConfig through;
 * version "12" gives "bundle_12".
 */
#include "world/assets/AssetBundleHelper.h"

#include "world/assets/AssetBundleConfig.h"

namespace tolvan {

std::string AssetBundleHelper::GetAssetBundleDirectory(bool forceRuntimeConfig) {
    return "bundle_" + AssetBundleConfig::Get(forceRuntimeConfig).VersionString;
}

}  // namespace tolvan
