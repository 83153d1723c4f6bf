/*
 * Builds localization and asset-bundle paths by joining text, without checking that they exist.
 */
#include "net/config/TolvanPaths.h"

#include "engine/io/Resources.h"

namespace tolvan {

std::string TolvanPaths::GetLocalizationSourceDirectoryPath() { return "Localization/en-US"; }

// Sheet "units" with sub-name "_a" gives "Localization/en-US/balancing.units_a.xml"; nothing
// separates the two, so subName carries its own separator.
std::string TolvanPaths::GetLocalizationSourceFilePath(const std::string& sheetName, const std::string& subName) {
    return GetLocalizationSourceDirectoryPath() + "/balancing." + sheetName + subName + ".xml";
}

std::string TolvanPaths::GetStreamingAssetsAssetBundleDirectoryPath() {
    return engine::Resources::StreamingAssetsPath().string() + "/assetbundledata";
}

std::string TolvanPaths::GetOldStreamingAssetsAssetBundleDirectoryPath() {
    return engine::Resources::StreamingAssetsPath().string() + "/AssetBundles";
}

}  // namespace tolvan
