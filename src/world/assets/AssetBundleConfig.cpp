#include "world/assets/AssetBundleConfig.h"

#include "net/config/GameVersion.h"

namespace tolvan {

AssetBundleConfig AssetBundleConfig::GetDefault() {
    AssetBundleConfig config;
    config.Name = "Default";
    config.UseAssetBundles = true;
    config.IsLocalPath = false;
    config.VersionString = GameVersion::GetVersion();
    return config;
}

AssetBundleConfig AssetBundleConfig::Get(bool /*forceRuntimeConfig*/) { return GetDefault(); }

}  // namespace tolvan
