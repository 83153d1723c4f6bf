#pragma once

// The asset manager's stage bookkeeping: which download stage the server requires and
// which stages have finished loading. The downloads themselves join with the bundle
// loader.

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Flag.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetReader.h"
#include "world/assets/AssetBundleConfig.h"
#include "world/assets/AssetBundleDownloader.h"
#include "world/assets/AssetStage.h"

namespace tolvan {

class AssetManager {
public:
    // The one asset manager, created on first use (logged).
    static AssetManager& Instance();

    // Stores the stage as the required one, posts `AssetManagerRequiredStageSet`, then
    // loads what the stage needs beyond the one required before. Asked again for the
    // stage already required once the first stage is loaded, it tells the server again
    // that the player has the asset data.
    void SetRequiredStage(AssetStage stage);

    // Where the stages come from without a content server (AssetBundleDownloader's
    // CDNBaseUrl empty): the app's content holds every stage, so a required stage is loaded
    // as soon as it is asked for; a test can switch that off and report stages itself
    // through OnStageLoaded. With a content server the downloader loads them.
    bool LoadStagesImmediately = true;
    // Set one frame after the first stage finished: what must not touch assets earlier
    // waits on it.
    Flag IsFirstAssetStageLoaded;
    // Creates the downloader on the first call instead of the default one (tests).
    std::function<std::unique_ptr<AssetBundleDownloader>(AssetBundleDownloader::BundleCallback)> MakeDownloader;
    AssetBundleDownloader* Downloader() const { return assetBundleDownloader.get(); }
    // Forgets the downloader and the stages (tests, a fresh start of the content).
    void ResetStages();

    // Loads the named scene through the engine's scene manager (additively by default).
    void LoadScene(const std::string& sceneName, bool additive = true);
    AssetStage RequiredStage() const { return requiredAssetStage; }

    // True when the highest stage loaded so far is at least `stage`.
    bool IsStageLoaded(AssetStage stage) const;
    bool IsRequiredStageLoaded() const { return IsStageLoaded(requiredAssetStage); }
    // True while `stage` is at least the stage the server requires.
    bool IsEqualOrLowerAssetStageRequired(AssetStage stage) const {
        return static_cast<int32_t>(stage) >= static_cast<int32_t>(requiredAssetStage);
    }

    // The configuration taken when the manager was created; tests may replace it.
    AssetBundleConfig Config = AssetBundleConfig::Get();
    // Every asset path loaded while at most the tutorial stage is required, duplicates
    // included: what the first download must hold.
    std::vector<std::string> RequiredTutorialAssets;

    // Stores a delivered bundle under its name. A second bundle of the same name is
    // refused (logged): assets already handed out came from the first.
    void AddBundle(std::shared_ptr<engine::AssetBundle> bundle);
    // Stores bundles that arrive together (the app package's set, a download stage) after
    // checking their references against each other and the bundles already stored: an
    // asset whose "$ref" names a missing asset is withheld (logged), and so is whatever
    // refers to it. A reference into a bundle not yet delivered is left for its reader.
    void AddBundleSet(const std::vector<std::shared_ptr<engine::AssetBundle>>& bundles);
    // Withheld assets logged by name per set; the rest go out as one count.
    static constexpr std::size_t MaxWithheldLines = 20;
    const engine::AssetBundle* FindBundle(std::string_view bundleName) const;
    // Forgets every bundle (tests, and a fresh start of the content).
    void ClearBundles() { bundleMap.clear(); }

    // The asset of class T (or a subclass) at `assetPath` of the named bundle, read anew on
    // every call (callers keep what they need); none, with the error logged, when the
    // bundle or the asset is missing or the asset cannot be read as a T. None and no
    // message when bundles are not in use.
    template <typename T>
    std::shared_ptr<T> GetByPath(std::string_view assetBundleName, std::string_view assetPath,
                                 bool logDuration = false) {
        const engine::AssetBundle* bundle = BeginAssetAccess(assetBundleName, assetPath);
        if (bundle == nullptr) return nullptr;
        const auto started = std::chrono::steady_clock::now();
        auto result = engine::AssetReader::Read<T>(*bundle, assetPath);
        EndAssetAccess(*bundle, assetPath, engine::TypeRegistry::Of<T>(), result, logDuration, started);
        return result.asset;
    }

    // A stage has finished loading: remembered and posted as `AssetManagerStageLoaded`;
    // the first one also tells the server that the player has the asset data.
    void OnStageLoaded(AssetStage stage);

private:
    std::unique_ptr<AssetBundleDownloader> assetBundleDownloader;
    bool openedLoadingScene = false;
    bool subscribedToDownloader = false;

    void LoadRequiredStage(AssetStage previouslyRequired, bool sameAsBefore);
    void HandleDownloaderStageFinished(AssetStage stage);
    // Through the window manager's frame-delayed actions; at once without one.
    static void AfterOneFrame(std::function<void()> action);
    std::map<std::string, std::shared_ptr<engine::AssetBundle>, std::less<>> bundleMap;
    AssetStage requiredAssetStage = AssetStage::None;
    AssetStage loadedAssetStage = AssetStage::None;
    bool isFirstStageLoaded = false;
    bool requiredStageSet = false;

    static void SendPlayerHasAssetData();
    // Where a check against reading assets before the first stage would go; reads are
    // already safe then (a missing bundle is a logged miss), so it checks nothing.
    static void CheckForEarlyAssetAccess() {}
    // The bundle to read from, or nullptr (logged unless bundles are off).
    const engine::AssetBundle* BeginAssetAccess(std::string_view assetBundleName, std::string_view assetPath);
    void EndAssetAccess(const engine::AssetBundle& bundle, std::string_view assetPath, const engine::TypeInfo& type,
                        const engine::AssetReader::Outcome& outcome, bool logDuration,
                        std::chrono::steady_clock::time_point started);
};

}  // namespace tolvan
