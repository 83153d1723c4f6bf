/*
 * Turns the packaged bundle index into opened bundles and hands them to the asset manager.
 * LoadInto calls Open, which walks Entries, and Entries filters the index by the packaged stage. A
 * problem with a single bundle is logged and costs that bundle alone, while an index that is
 * absent or does not parse leaves the whole set empty.
 */
#include "world/assets/BundledAssetSet.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/app/Log.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/FileAssetBundle.h"
#include "engine/io/Resources.h"
#include "world/assets/BundledAssetStage.h"
#include "net/config/TolvanPaths.h"
#include "world/assets/AssetBundleJSON.h"
#include "world/assets/AssetManager.h"

namespace tolvan {

namespace {}  // namespace

std::vector<AssetBundleEntryJSON> BundledAssetSet::Entries() {
    const std::optional<BundledAssetStage> stage = BundledAssetStage::LoadFromResources();
    // Without a readable stage the lowest one applies, so entries of stage None still pass the
    // filter.
    const AssetStage bundledStage = stage ? stage->BundledStage : AssetStage::None;
    const std::optional<std::string> text = engine::Resources::LoadText(TolvanPaths::BundledAssetBundlesResourcePath);
    if (!text) return {};
    std::string error;
    std::optional<AssetBundleJSON> index = AssetBundleJSON::Parse(*text, error);
    if (!index) {
        engine::Debug::LogError("BundledAssetBundles file did not parse: " + error);
        return {};
    }
    std::vector<AssetBundleEntryJSON> entries;
    for (AssetBundleEntryJSON& entry : index->BundleList) {
        // Stages are ordered by number: with Tutorial (1) bundled, entries of None (0) and
        // Tutorial (1) stay and those of All (2) are dropped.
        if (static_cast<int32_t>(entry.Stage) <= static_cast<int32_t>(bundledStage))
            entries.push_back(std::move(entry));
    }
    return entries;
}

namespace {

std::shared_ptr<engine::AssetBundle> OpenEntry(const std::filesystem::path& folder, const std::string& fileName) {
    // The name becomes a path below the bundle folder.
    if (!engine::BundleFile::IsValidBundleName(fileName)) {
        engine::Debug::LogErrorFormat("Bundled asset bundle \"{}\" is not a valid bundle name; left out", fileName);
        return nullptr;
    }
    engine::FileAssetBundle::OpenResult opened = engine::FileAssetBundle::Open(folder / fileName);
    if (!opened.bundle) {
        engine::Debug::LogError(fmt::format("Bundled asset bundle \"{}\" left out: {}", fileName, opened.error));
        return nullptr;
    }
    // A file that opens can still be the wrong one: if the entry "a" leads to a file holding
    // bundle "b", nothing is returned, so the set contains only bundles whose own name equals
    // their entry's.
    if (opened.bundle->Name() != fileName) {
        engine::Debug::LogErrorFormat("Bundled asset bundle \"{}\" left out: the file holds the bundle \"{}\"",
                                      fileName, opened.bundle->Name());
        return nullptr;
    }
    return opened.bundle;
}

}  // namespace

std::vector<std::shared_ptr<engine::AssetBundle>> BundledAssetSet::Open(const AssetManager& manager) {
    const std::filesystem::path folder = TolvanPaths::GetStreamingAssetsAssetBundleDirectoryPath();
    std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
    for (const AssetBundleEntryJSON& entry : Entries()) {
        // A second start-up in one process (a test) finds the set in place.
        if (manager.FindBundle(entry.FileName) != nullptr) continue;
        if (auto bundle = OpenEntry(folder, entry.FileName)) bundles.push_back(std::move(bundle));
    }
    return bundles;
}

std::size_t BundledAssetSet::LoadInto(AssetManager& manager) {
    const std::vector<std::shared_ptr<engine::AssetBundle>> bundles = Open(manager);
    // Open has already left out what the manager holds, so a repeated call adds only new bundles
    // and the count covers those alone; it can be 0.
    manager.AddBundleSet(bundles);
    engine::Debug::Log(fmt::format("Loaded {} asset bundles bundled into the app", bundles.size()));
    return bundles.size();
}

}  // namespace tolvan
