#pragma once

// Fixed paths of the client: localization sources, the bundled asset-bundle folders and
// the configuration resources.

#include <string>

namespace tolvan {

class TolvanPaths {
public:
    TolvanPaths() = delete;

    static constexpr const char* EnvironmentResourcePath = "Config/Environment";
    static constexpr const char* ProtocolVersionResourcePath = "Config/ProtocolVersion";
    static constexpr const char* GameVersionCodeResourcePath = "Config/GameVersionCode";
    static constexpr const char* GameVersionResourcePath = "Config/GameVersion";
    static constexpr const char* BundledAssetStageResourcePath = "Config/BundledAssetStage";
    static constexpr const char* BundledAssetBundlesResourcePath = "Config/BundledAssetBundles";

    // "Localization/en-US".
    static std::string GetLocalizationSourceDirectoryPath();
    // "Localization/en-US/balancing." + sheetName + subName + ".xml".
    static std::string GetLocalizationSourceFilePath(const std::string& sheetName, const std::string& subName);
    // The package folder + "/assetbundledata".
    static std::string GetStreamingAssetsAssetBundleDirectoryPath();
    // The package folder + "/AssetBundles".
    static std::string GetOldStreamingAssetsAssetBundleDirectoryPath();
};

}  // namespace tolvan
