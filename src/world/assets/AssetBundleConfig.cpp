/*
 * Produces ready-made descriptions of where asset bundles come from. Get hands out the default
 * used by the running game, and DefaultConfigs holds the fixed list for the tools, built through
 * the local helpers Make and QaVersion. Both take their version from GameVersion.
 */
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

// The flag has no effect; either value gives the default configuration.
AssetBundleConfig AssetBundleConfig::Get(bool /*forceRuntimeConfig*/) { return GetDefault(); }

namespace {

// "1.4.0-SNAPSHOT" becomes "1.4.0-QA"; a version without the marker comes back unchanged, and just
// the first marker is replaced.
std::string QaVersion(std::string version) {
    const std::string snapshot = "-SNAPSHOT";
    if (const auto at = version.find(snapshot); at != std::string::npos) version.replace(at, snapshot.size(), "-QA");
    return version;
}

AssetBundleConfig Make(std::string name, bool useBundles, bool isLocalPath, std::string pathOrPrefix,
                       std::string version) {
    AssetBundleConfig config;
    config.Name = std::move(name);
    config.UseAssetBundles = useBundles;
    config.IsLocalPath = isLocalPath;
    config.LocalAssetBundlePathOrPrefix = std::move(pathOrPrefix);
    config.VersionString = std::move(version);
    return config;
}

}  // namespace

const std::vector<AssetBundleConfig>& AssetBundleConfig::DefaultConfigs() {
    // Built on the first call and then shared, so the version is the one GameVersion gave at that
    // moment. The returned reference stays valid until the program's static objects are destroyed.
    static const std::vector<AssetBundleConfig> configs = [] {
        const std::string version = GameVersion::GetVersion();
        const std::string qa = QaVersion(version);
        return std::vector<AssetBundleConfig>{
            Make("No Bundles (AssetDatabase)", false, false, "", ""),
            Make("Local Bundles (android)", true, true, "AssetBundles/android/", version),
            Make("Local Bundles (windows)", true, true, "AssetBundles/windows/", version),
            Make("Local Bundles (webgl)", true, true, "AssetBundles/webgl/", version),
            Make("Remote Bundles (android)", true, false, "android", qa),
            Make("Remote Bundles (windows)", true, false, "windows", qa),
            Make("Remote Bundles (webgl)", true, false, "webgl", qa),
        };
    }();
    return configs;
}

}  // namespace tolvan
