/*
 * Tracks the required and loaded asset stages and serves assets from the bundles it stores by
 * name. A required stage goes either to the downloader, whose finished stages come back over the
 * event bus, or, without a content server, straight to OnStageLoaded. Bundles from the downloader
 * pass a reference check before they are stored, and asset reads look them up in that same map.
 * The first finished stage is special on both routes: it reports to the server and raises
 * IsFirstAssetStageLoaded through a delayed action.
 */
#include "world/assets/AssetManager.h"

#include <algorithm>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/IDelayedActions.h"
#include "core/ModuleSender.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetRefCheck.h"
#include "engine/assets/FilteredAssetBundle.h"
#include "engine/scene/SceneManager.h"
#include "protocol/PlayerHasAssetDataRequestModule.h"
#include "world/assets/IAssetLoadingScreen.h"

namespace tolvan {

AssetManager& AssetManager::Instance() {
    // A local static is initialised once, so wrapping the creation in a lambda ties the log line
    // to that single initialisation rather than to every call.
    static AssetManager& instance = []() -> AssetManager& {
        static AssetManager created;
        engine::Debug::Log("Created instance of AssetManager");
        return created;
    }();
    return instance;
}

void AssetManager::SendPlayerHasAssetData() {
    if (!ModuleSender::SendToServer(protocol::PlayerHasAssetDataRequestModule())) {
        engine::Debug::LogWarning("AssetManager: no connection to report the loaded asset data on");
    }
}

void AssetManager::SetRequiredStage(AssetStage stage) {
    // The flag is needed because requiredAssetStage starts as None: without it, a first request
    // for None would look like a repeat. The comparison must also come before the new stage is
    // stored.
    const bool sameAsBefore = requiredStageSet && stage == requiredAssetStage;
    const AssetStage previouslyRequired = requiredAssetStage;
    requiredAssetStage = stage;
    requiredStageSet = true;
    Game::EventBus().Post<TolvanEvent::AssetManagerRequiredStageSet>(stage);
    if (!AssetBundleDownloader::CDNBaseUrl.empty() || MakeDownloader)
        return LoadRequiredStage(previouslyRequired, sameAsBefore);
    if (sameAsBefore && isFirstStageLoaded) {
        SendPlayerHasAssetData();
        return;
    }
    if (LoadStagesImmediately && !IsStageLoaded(stage)) {
        // Every stage up to the required one, in order, as a download would finish them.
        for (int32_t next = isFirstStageLoaded ? static_cast<int32_t>(loadedAssetStage) + 1 : 0;
             next <= static_cast<int32_t>(stage); ++next) {
            OnStageLoaded(static_cast<AssetStage>(next));
        }
    }
}

// The first call creates the downloader and starts it, or announces the stages at once when
// bundles are off. Later calls find it in place and only report to the server again or show the
// loading screen.
void AssetManager::LoadRequiredStage(AssetStage previouslyRequired, bool sameAsBefore) {
    (void)previouslyRequired;
    if (!assetBundleDownloader) {
        // The subscription outlives the downloader: ResetStages drops the downloader but leaves
        // this flag set, so the next one does not register the handler a second time and have each
        // stage handled twice.
        if (!subscribedToDownloader) {
            Game::EventBus().Listen<TolvanEvent::AssetDownloaderStageFinished>(
                this, &AssetManager::HandleDownloaderStageFinished);
            subscribedToDownloader = true;
        }
        // A bundle of the app package may already be in place from start-up.
        AssetBundleDownloader::BundleCallback add = [this](std::shared_ptr<engine::AssetBundle> bundle) {
            // AddBundle logs a duplicate as an error, so a name already stored is skipped before
            // it gets there. Each downloaded bundle is checked as a set of one against those
            // already stored.
            if (bundle && FindBundle(bundle->Name()) == nullptr) AddBundleSet({std::move(bundle)});
        };
        assetBundleDownloader = MakeDownloader
                                    ? MakeDownloader(std::move(add))
                                    : std::make_unique<AssetBundleDownloader>(
                                          Config.IsLocalPath, Config.LocalAssetBundlePathOrPrefix, std::move(add));
        if (Config.UseAssetBundles) {
            engine::Debug::Log("AssetBundles are ENABLED, initiating download...");
            assetBundleDownloader->SetToBeLoadedStage(requiredAssetStage);
            assetBundleDownloader->StartDownload();
        } else {
            engine::Debug::Log("AssetBundles are DISABLED, skipping download and entering game...");
            // Uses the event a finished download would post, so the first-stage work in
            // HandleDownloaderStageFinished runs without any bundle being fetched.
            Game::EventBus().Post<TolvanEvent::AssetDownloaderStageFinished>(AssetStage::All);
        }
        return;
    }
    // Before the first stage is in, nothing more is needed here: its completion sends the server
    // report by itself.
    if (!isFirstStageLoaded) return;
    if (sameAsBefore) {
        SendPlayerHasAssetData();
        return;
    }
    if (!IsStageLoaded(requiredAssetStage)) {
        openedLoadingScene = true;
        if (IAssetLoadingScreen* screen = IAssetLoadingScreen::Reach("AssetManager")) screen->Show();
    }
}

void AssetManager::HandleDownloaderStageFinished(AssetStage stage) {
    // Read before isFirstStageLoaded is set below; afterwards the first stage could no longer be
    // told from later ones.
    const bool first = !isFirstStageLoaded;
    if (first) {
        engine::Debug::Log("<color=#80FF80>AssetManager initialized with stage: " + AssetStageName(stage) +
                           "! Access to assets is ok from now on!</color>");
        AfterOneFrame([this] { IsFirstAssetStageLoaded.Set(); });
        SendPlayerHasAssetData();
    } else {
        engine::Debug::Log("<color=#80FF80>AssetManager loaded stage: " + AssetStageName(stage) + "</color>");
    }
    isFirstStageLoaded = true;
    // The loaded stage only rises, so a lower stage reported late does not make IsStageLoaded
    // false again.
    if (static_cast<int32_t>(stage) > static_cast<int32_t>(loadedAssetStage)) loadedAssetStage = stage;
    // The stage is captured by value because the action may run after this handler has returned.
    // The bookkeeping above is already updated when listeners receive the event.
    AfterOneFrame([stage] {
        engine::Debug::Log("Posting AssetManagerStageLoaded: " + AssetStageName(stage));
        Game::EventBus().Post<TolvanEvent::AssetManagerStageLoaded>(stage);
    });
    // Hides the screen only if LoadRequiredStage asked for it, and clears the flag so that later
    // stages leave the screen alone.
    if (openedLoadingScene) {
        openedLoadingScene = false;
        if (IAssetLoadingScreen* screen = IAssetLoadingScreen::Reach("AssetManager")) screen->Hide();
    }
}

void AssetManager::AfterOneFrame(std::function<void()> action) {
    IDelayedActions::AfterFramesOrNow("AssetManager", std::move(action), 1, false);
}

// Returns the stage state to its initial values, so the next SetRequiredStage counts as the first.
// Stored bundles, recorded tutorial paths and the bus subscription are kept; ClearBundles is the
// separate step for the bundles.
void AssetManager::ResetStages() {
    assetBundleDownloader.reset();
    MakeDownloader = nullptr;
    requiredAssetStage = AssetStage::None;
    loadedAssetStage = AssetStage::None;
    isFirstStageLoaded = false;
    requiredStageSet = false;
    openedLoadingScene = false;
    IsFirstAssetStageLoaded.Unset();
}

void AssetManager::LoadScene(const std::string& sceneName, bool additive) {
    engine::SceneManager::LoadSceneAsync(sceneName,
                                         additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
}

void AssetManager::AddBundle(std::shared_ptr<engine::AssetBundle> bundle) {
    if (!bundle) return;
    // Copied before the bundle pointer is moved into the map, so the key does not depend on the
    // moved pointer.
    const std::string name = bundle->Name();
    if (bundleMap.count(name) != 0) {
        engine::Debug::LogErrorFormat("AssetManager: a second bundle named '{}' was delivered; keeping the first",
                                      name);
        return;
    }
    bundleMap.emplace(name, std::move(bundle));
}

void AssetManager::AddBundleSet(const std::vector<std::shared_ptr<engine::AssetBundle>>& bundles) {
    // These raw pointers own nothing; the caller's vector keeps the bundles alive throughout the
    // check.
    std::vector<const engine::AssetBundle*> set;
    for (const auto& bundle : bundles) {
        if (bundle) set.push_back(bundle.get());
    }
    // A chain of broken references in hostile content withholds every link; the first lines
    // name the cause, the rest are only counted.
    engine::AssetRefCheck::Report report = engine::AssetRefCheck::Run(
        set, [this](std::string_view name) { return FindBundle(name); }, false, MaxWithheldLines);
    for (const std::string& line : report.errors) engine::Debug::LogError("AssetManager: withheld " + line);
    if (report.unwritten > 0) engine::Debug::LogErrorFormat("AssetManager: withheld {} more assets", report.unwritten);
    for (const auto& bundle : bundles) {
        if (!bundle) continue;
        const auto withheld = report.withheld.find(bundle->Name());
        if (withheld == report.withheld.end()) {
            AddBundle(bundle);
        } else {
            // The wrapper takes the place of the delivered bundle in the map and carries the list
            // of withheld assets, so lookups by bundle name get the filtered view.
            AddBundle(std::make_shared<engine::FilteredAssetBundle>(bundle, std::move(withheld->second)));
        }
    }
}

// The map's transparent comparator lets a string_view be looked up without building a string. The
// map keeps ownership: the returned pointer must not be held past ClearBundles.
const engine::AssetBundle* AssetManager::FindBundle(std::string_view bundleName) const {
    const auto found = bundleMap.find(bundleName);
    return found == bundleMap.end() ? nullptr : found->second.get();
}

const engine::AssetBundle* AssetManager::BeginAssetAccess(std::string_view assetBundleName,
                                                          std::string_view assetPath) {
    CheckForEarlyAssetAccess();
    if (engine::Application::IsPlaying()) {
        if (IAssetLoadingScreen* screen = IAssetLoadingScreen::Installed()) screen->TriggerLoadingIcon();
    }
    if (!Config.UseAssetBundles) return nullptr;
    const engine::AssetBundle* bundle = FindBundle(assetBundleName);
    if (bundle == nullptr) {
        engine::Debug::LogError("GetAssetFromBundlesByPath failed! No bundle with name found: " +
                                std::string(assetBundleName));
        return nullptr;
    }
    // Noted before the read, so a path whose asset turns out missing or invalid is recorded too. A
    // missing bundle or disabled bundles return earlier and record nothing.
    if (requiredAssetStage == AssetStage::None || requiredAssetStage == AssetStage::Tutorial) {
        RequiredTutorialAssets.emplace_back(assetPath);
    }
    return bundle;
}

// Only logs: GetByPath returns the outcome's asset whatever is reported here. The duration is
// written for successful reads alone, and it covers the read, not the bundle lookup.
void AssetManager::EndAssetAccess(const engine::AssetBundle& bundle, std::string_view assetPath,
                                  const engine::TypeInfo& type, const engine::AssetReader::Outcome& outcome,
                                  bool logDuration, std::chrono::steady_clock::time_point started) {
    switch (outcome.status) {
        case engine::AssetReader::Status::Ok:
            if (logDuration) {
                const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
                engine::Debug::Log(
                    fmt::format("Loading '{}' from assetBundle '{}' took {:.6f}s <color=#80FF80>NameLookup!</color>",
                                assetPath, bundle.Name(), elapsed.count()));
            }
            return;
        case engine::AssetReader::Status::Missing:
            engine::Debug::LogError(
                fmt::format("GetAssetFromBundlesByPath failed! No asset with path '{}' found in assetbundle: {}",
                            assetPath, bundle.Name()));
            return;
        case engine::AssetReader::Status::Invalid:
            engine::Debug::LogError("Exception while loading asset from bundle: " + type.shortName());
            engine::Debug::LogError(outcome.error);
            return;
    }
}

bool AssetManager::IsStageLoaded(AssetStage stage) const {
    if (stage == AssetStage::None) return true;
    // Before any stage has finished, loadedAssetStage is just its initial None, so the flag must
    // hold before the comparison counts.
    return isFirstStageLoaded && static_cast<int32_t>(loadedAssetStage) >= static_cast<int32_t>(stage);
}

// Unlike HandleDownloaderStageFinished, this posts the stage event immediately, before the server
// report and before the delayed flag is requested.
void AssetManager::OnStageLoaded(AssetStage stage) {
    if (!isFirstStageLoaded || static_cast<int32_t>(stage) > static_cast<int32_t>(loadedAssetStage)) {
        loadedAssetStage = stage;
    }
    const bool first = !isFirstStageLoaded;
    // Set before the post, so a listener that calls IsStageLoaded from its handler already sees
    // this stage as loaded.
    isFirstStageLoaded = true;
    engine::Debug::Log("Posting AssetManagerStageLoaded: " + AssetStageName(stage));
    Game::EventBus().Post<TolvanEvent::AssetManagerStageLoaded>(stage);
    if (!first) return;
    AfterOneFrame([this] { IsFirstAssetStageLoaded.Set(); });
    SendPlayerHasAssetData();
}

}  // namespace tolvan
