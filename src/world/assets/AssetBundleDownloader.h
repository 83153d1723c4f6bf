#pragma once

// Fetches the bundle index "assetbundles.json" from the content server, cleans the
// download cache of bundles the index no longer lists, then loads the bundles of one
// asset stage after the other in at most five slots: from the app package when they ship
// there, otherwise through the download cache. Each bundle goes to the callback; progress
// (64) and the end of each stage (65) are posted on the event bus.
//
// Names from the index are checked against the bundle-name grammar before they become a
// URL or a file name; an entry with a bad name is an error for that entry alone. An
// answer that is not 2xx, or an index without a well-formed list, is no index: retried
// after RetryDelay, the cache untouched. A bundle that keeps failing is retried with a
// growing delay that it waits outside the slots, and counted in the progress events so that
// the screens tell the player.

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "platform/HttpClient.h"
#include "world/assets/AssetBundleJSON.h"
#include "world/assets/AssetStage.h"
#include "world/assets/BundleCache.h"
#include "world/assets/DownloadTask.h"

namespace tolvan {

class AssetBundleDownloader {
public:
    using BundleCallback = std::function<void(std::shared_ptr<engine::AssetBundle>)>;
    // How the routine waits: run an action after some frames, or after some seconds. The
    // default uses the window manager's delayed actions (kept over scene changes).
    struct Scheduler {
        std::function<void(std::function<void()>, int frames)> AfterFrames;
        std::function<void(std::function<void()>, float seconds)> AfterSeconds;
    };

    // Scheme and host of the content server, without a trailing slash: https, or http
    // for a loopback host only. Empty: no content server.
    static std::string CDNBaseUrl;
    // The first wait before the index is asked for again; it doubles with each failure up
    // to MaxRetryDelay.
    static constexpr float RetryDelay = 2.0f;
    static constexpr float MaxRetryDelay = 120.0f;
    // Skipped index entries logged one by one; the rest go out as one count.
    static constexpr std::size_t MaxDroppedEntryLines = 10;
    static constexpr int ParallelDownloadCount = 5;
    // The longest wait, in frames, between two attempts of a failing bundle.
    static constexpr int MaxRetryDelayFrames = 600;
    // Failed attempts after which a bundle counts as failing in the progress events.
    static constexpr int FailuresBeforeNotice = 3;

    // Switches for tools; the game never changes them. Off, or once the stage given is
    // loaded, no further download is started (those already running finish).
    static bool processDownloadQueue;
    static AssetStage stopProcessDownloadQueueAfterStage;
    static void SetProcessDownloadQueue(bool enabled) { processDownloadQueue = enabled; }
    static void SetStopProcessDownloadQueueAfter(AssetStage stage) { stopProcessDownloadQueueAfterStage = stage; }

    // Removes from the download cache every bundle that `bundleList` no longer names.
    static void CleanUnusedAssetBundles(const std::vector<AssetBundleEntryJSON>& bundleList, BundleCache& cache);

    static bool IsAcceptedOrigin(const std::string& origin);
    // The base URL (ends in "/") of the bundles of this content version.
    static std::string BuildBaseUrl(bool isLocalPath, const std::string& localPathOrPrefix);

    AssetBundleDownloader(bool isLocalPath, std::string localAssetBundlePath, BundleCallback onBundleLoaded);
    ~AssetBundleDownloader();
    AssetBundleDownloader(const AssetBundleDownloader&) = delete;
    AssetBundleDownloader& operator=(const AssetBundleDownloader&) = delete;

    // Replace before StartDownload (tests).
    Scheduler Schedule;
    platform::HttpClient* Http = nullptr;  // null: HttpClient::Main()
    BundleCache Cache{BundleCache::DefaultRoot()};

    void SetToBeLoadedStage(AssetStage stage) { toBeLoadedStage = stage; }
    void StartDownload();

    AssetStage AlreadyLoadedStage() const { return alreadyLoadedStage; }
    const std::string& IndexUrl() const { return assetBundleJsonURL; }
    // Bundles fetched over the network so far (not from the cache or the package).
    int NetworkFetchCount() const { return networkFetches; }
    // The stage being loaded (the last one once everything is loaded) and its progress as
    // in the last progress event.
    AssetStage LoadingStage() const { return toBeLoadedStage; }
    int StageLoadedBundleCount() const { return currentStageLoadedBundleCount; }
    int StageTotalBundleCount() const { return currentStageTotalBundleCount; }
    int FailingBundleCount() const { return failingBundleCount; }

private:
    struct Pending {
        std::unique_ptr<DownloadTask> task;
        int failures = 0;
    };
    struct Waiting {
        Pending pending;
        int waitFrames = 0;  // back-off before the next attempt
    };

    void OnIndexAnswer(const platform::HttpResult& result);
    void OnIndexText(const std::string& text);
    void RetryIndexLater();
    void StartStage();
    void Step();
    // Hands out what finished; a failed load leaves its slot for the back-off. Whether a
    // slot is still loading.
    bool PollSlots();
    void FinishStage();
    std::unique_ptr<DownloadTask> MakeTask(const AssetBundleEntryJSON& entry);
    void AfterFrames(std::function<void()> action, int frames);
    void AfterSeconds(std::function<void()> action, float seconds);

    std::string assetBundleJsonURL;
    std::string assetBundleBaseURL;
    std::string localAssetBundlePath;
    bool useLocalAssetBundles = false;
    BundleCallback onBundleLoaded;
    std::set<std::string> bundledAssetFileNames;
    AssetStage bundledAssetStage = AssetStage::None;
    AssetStage toBeLoadedStage = AssetStage::None;
    AssetStage alreadyLoadedStage = AssetStage::None;
    std::optional<AssetBundleJSON> parsedAssetBundle;
    std::deque<Pending> downloadQueue;
    std::array<Pending, ParallelDownloadCount> activeDownloads;
    std::vector<Waiting> waiting;
    int currentStageLoadedBundleCount = 0;
    int currentStageTotalBundleCount = 0;
    int networkFetches = 0;
    int failingBundleCount = 0;
    int indexFailures = 0;  // in a row, for the back-off
    platform::HttpRequest indexRequest;
    // Cleared on destruction so that pending delayed actions do nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace tolvan
