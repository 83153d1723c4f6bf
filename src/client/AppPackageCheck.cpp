/*
 * Tests the content the client starts from in a fixed order and returns a sentence for the first
 * failure, so later gaps stay unreported until earlier ones are solved. An empty optional means
 * that every test passed.
 */
#include "client/AppPackageCheck.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/io/Resources.h"
#include "net/config/BuildEnvironmentData.h"
#include "net/config/TolvanPaths.h"
#include "world/assets/BundledAssetSet.h"

namespace tolvan {

std::optional<std::string> AppPackageCheck::FirstProblem() {
    const std::string root = engine::Resources::ContentRoot().string();
    // Existence alone is not enough here: the build environment must also load.
    if (!engine::Resources::Exists(BuildEnvironmentData::ResourcePath) || !BuildEnvironmentData::LoadFromResources())
        return fmt::format("the app package in \"{}\" has no readable build environment ({})", root,
                           BuildEnvironmentData::ResourcePath);
    if (!engine::Resources::Exists("Scenes/Start"))
        return fmt::format("the app package in \"{}\" has no first scene (Scenes/Start)", root);
    if (!engine::Resources::Exists("Loca/BuiltInLanguages"))
        return fmt::format("the app package in \"{}\" has no texts (Loca/BuiltInLanguages)", root);
    const std::filesystem::path bundles = TolvanPaths::GetStreamingAssetsAssetBundleDirectoryPath();
    for (const AssetBundleEntryJSON& entry : BundledAssetSet::Entries()) {
        // The error-code overload does not throw; a path that cannot be queried counts as a
        // missing bundle, and so does a directory of that name.
        std::error_code error;
        if (!std::filesystem::is_regular_file(bundles / entry.FileName, error))
            return fmt::format("the asset bundle \"{}\" that ships with the app is missing from \"{}\" (build the "
                               "app's bundles, or give --streaming-assets)",
                               entry.FileName, bundles.string());
    }
    return std::nullopt;
}

}  // namespace tolvan
