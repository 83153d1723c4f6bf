/*
 * Fetches the bundle index, then loads the listed bundles stage by stage and hands each one to the
 * onBundleLoaded callback. StartDownload leads to OnIndexText, which filters the index and calls
 * StartStage; that fills a queue of tasks which Step moves through a fixed set of slots, once per
 * frame, until FinishStage announces the stage and schedules the next. A failed bundle goes from
 * its slot to the waiting list and back into the queue. Delayed calls pass through AfterFrames and
 * AfterSeconds, which drop them once the downloader is destroyed.
 */
#include "world/assets/AssetBundleDownloader.h"

#include <fstream>
#include <regex>

#include <fmt/format.h>

#include "core/events/AssetBundleDownloadProgressData.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/IDelayedActions.h"
#include "engine/app/Log.h"
#include "engine/assets/BundleFile.h"
#include "engine/io/Utf8.h"
#include "net/config/TolvanPaths.h"
#include "world/assets/AssetBundleDownloadTask.h"
#include "world/assets/AssetBundleHelper.h"
#include "world/assets/BundledAssetSet.h"
#include "world/assets/LocalAssetBundleDownloadTask.h"
#include "world/assets/PlatformHelper.h"

namespace tolvan {

// Has to be set before a downloader is constructed: the constructor builds the index and bundle
// URLs from it, and a later change reaches just the origin check in StartDownload.
std::string AssetBundleDownloader::CDNBaseUrl;

namespace {

// "localhost", "[::1]" or a dotted 127.x.y.z address; nothing that merely starts like one.
bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    static const std::regex loopback(R"(127\.\d{1,3}\.\d{1,3}\.\d{1,3})");
    return std::regex_match(host, loopback);
}

// Doubles the wait with each retry: count 0 gives 1 frame, 3 gives 8, and from 10 on it would be
// 1024, all subject to MaxRetryDelayFrames. Capping the shift keeps a large count from overflowing
// the int.
int BackoffFrames(int retryCount) {
    const int shift = std::min(retryCount, 10);
    return std::min(1 << shift, AssetBundleDownloader::MaxRetryDelayFrames);
}

}  // namespace

// Shared by all downloaders and read in each Step. Setting it to false holds back new starts;
// downloads already in a slot run on and are still delivered.
bool AssetBundleDownloader::processDownloadQueue = true;
AssetStage AssetBundleDownloader::stopProcessDownloadQueueAfterStage = AssetStage::All;

void AssetBundleDownloader::CleanUnusedAssetBundles(const std::vector<AssetBundleEntryJSON>& bundleList,
                                                    BundleCache& cache) {
    // Names of all stages go in, not just those loaded so far, so cached bundles of later stages
    // count as used.
    std::vector<std::string> names;
    names.reserve(bundleList.size());
    for (const AssetBundleEntryJSON& entry : bundleList) names.push_back(entry.FileName);
    cache.CleanUnused(names);
}

bool AssetBundleDownloader::IsAcceptedOrigin(const std::string& origin) {
    const auto scheme = origin.find("://");
    if (scheme == std::string::npos) return false;
    const std::string name = origin.substr(0, scheme);
    const std::string rest = origin.substr(scheme + 3);
    // The origin must be scheme, host and optional port alone, because BuildBaseUrl appends the
    // path directly; even a trailing slash is refused. Refusing "@" also matters for the port cut
    // below, which would otherwise read "localhost:80@other" as the host "localhost".
    if (rest.empty() || rest.find_first_of("/?#@\\") != std::string::npos) return false;
    if (name == "https") return true;
    if (name != "http") return false;
    // A bracketed IPv6 host contains colons itself, so it is cut after "]"; other hosts are cut at
    // the port. "[::1]:8080" gives "[::1]" and "localhost:8080" gives "localhost".
    const std::string host = rest[0] == '[' ? rest.substr(0, rest.find(']') + 1) : rest.substr(0, rest.find(':'));
    return IsLoopbackHost(host);
}

// The prefix runs straight into the platform subfolder without a separator added here. A local
// path is left out, as it names a folder on disk and has no place in a URL.
std::string AssetBundleDownloader::BuildBaseUrl(bool isLocalPath, const std::string& localPathOrPrefix) {
    return CDNBaseUrl + "/assetbundles/" + (isLocalPath ? std::string() : localPathOrPrefix) +
           PlatformHelper::GetAssetBundleSubfolderPathByRuntimePlatform() + "/" +
           AssetBundleHelper::GetAssetBundleDirectory() + "/";
}

AssetBundleDownloader::AssetBundleDownloader(bool isLocalPath, std::string localPath, BundleCallback onBundleLoaded)
    : localAssetBundlePath(std::move(localPath)),
      useLocalAssetBundles(isLocalPath),
      onBundleLoaded(std::move(onBundleLoaded)) {
    // Uses the member because the `localPath` parameter has already been moved from.
    assetBundleBaseURL = BuildBaseUrl(isLocalPath, localAssetBundlePath);
    assetBundleJsonURL = assetBundleBaseURL + AssetBundleHelper::GetAssetBundleJSONFilename();
    engine::Debug::Log("AssetBundle JSON url: " + assetBundleJsonURL);
    for (const AssetBundleEntryJSON& entry : BundledAssetSet::Entries()) {
        bundledAssetFileNames.insert(entry.FileName);
        // Ends up as the highest stage found among the bundles shipped in the app.
        if (static_cast<int>(entry.Stage) > static_cast<int>(bundledAssetStage)) bundledAssetStage = entry.Stage;
    }
    engine::Debug::Log(fmt::format("Loaded {} assetbundle filenames bundled into app. Stage: {}",
                                   bundledAssetFileNames.size(), AssetStageName(bundledAssetStage)));
}

// Scheduled actions can outlive this object; clearing the flag turns them into no-ops. The index
// request is aborted as well, since its callback captures a bare `this`.
AssetBundleDownloader::~AssetBundleDownloader() {
    *alive = false;
    indexRequest.Abort();
}

// The action holds a weak reference to the alive flag and checks it before it touches the
// downloader. The Schedule hook goes first if set, then the game's delayed actions; if those are
// absent or not running, the action is dropped.
void AssetBundleDownloader::AfterFrames(std::function<void()> action, int frames) {
    auto guarded = [alive = std::weak_ptr<bool>(alive), action = std::move(action)] {
        if (auto flag = alive.lock(); flag && *flag) action();
    };
    if (Schedule.AfterFrames) return Schedule.AfterFrames(std::move(guarded), frames);
    if (IDelayedActions* delayed = IDelayedActions::Reach("AssetBundleDownloader"); delayed && delayed->IsRunning())
        delayed->AfterFrames(std::move(guarded), frames, false);
}

// Same guard and same fallback order as AfterFrames, but timed in seconds; the index retry uses
// it.
void AssetBundleDownloader::AfterSeconds(std::function<void()> action, float seconds) {
    auto guarded = [alive = std::weak_ptr<bool>(alive), action = std::move(action)] {
        if (auto flag = alive.lock(); flag && *flag) action();
    };
    if (Schedule.AfterSeconds) return Schedule.AfterSeconds(std::move(guarded), seconds);
    if (IDelayedActions* delayed = IDelayedActions::Reach("AssetBundleDownloader"); delayed && delayed->IsRunning())
        delayed->AfterSeconds(std::move(guarded), seconds, false);
}

void AssetBundleDownloader::StartDownload() {
    if (useLocalAssetBundles) {
        const std::string path = localAssetBundlePath + "assetbundles.json";
        engine::Debug::Log("Local JSON path: " + path);
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened gives an empty text, which takes the same path through
        // OnIndexText as a downloaded index.
        OnIndexText(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        return;
    }
    // Checked before any request goes out. A refusal schedules no retry, so nothing more happens
    // until StartDownload is called again.
    if (!IsAcceptedOrigin(CDNBaseUrl)) {
        engine::Debug::LogError("Content server origin refused (https, or http on a loopback host only): " +
                                CDNBaseUrl);
        return;
    }
    platform::HttpClient& http = Http != nullptr ? *Http : platform::HttpClient::Main();
    // The parser refuses more than this; fetching more only to refuse it would be waste.
    const std::size_t maxIndexSize = AssetBundleJSON::MaxTextSize;
    indexRequest = http.Get(
        assetBundleJsonURL,
        [this](const platform::HttpResult& result) { OnIndexAnswer(result); }, std::nullopt, maxIndexSize);
}

// Anything but a 2xx answer, redirects included, counts as a failure and leads to the back-off;
// the body is looked at after that check.
void AssetBundleDownloader::OnIndexAnswer(const platform::HttpResult& result) {
    if (!result.HasResponse()) {
        engine::Debug::LogError("Assetbundle VersionFile response is NULL");
        engine::Debug::LogError("Assetbundle VersionFile: " + engine::Utf8::EscapeForLog(result.Error));
        return RetryIndexLater();
    }
    const platform::HttpResponse& response = *result.Response;
    engine::Debug::Log(fmt::format("Assetbundle VersionFile response status:{}: {}", response.StatusCode,
                                   engine::Utf8::EscapeForLog(response.StatusMessage)));
    if (response.StatusCode < 200 || response.StatusCode > 299) {
        engine::Debug::LogError(fmt::format("Assetbundle VersionFile answered {}; no index", response.StatusCode));
        return RetryIndexLater();
    }
    OnIndexText(response.BodyText());
}

void AssetBundleDownloader::RetryIndexLater() {
    // Doubling up to a ceiling: a content server that keeps answering what cannot be used
    // is not asked every RetryDelay for ever.
    const float delay = std::min(RetryDelay * static_cast<float>(1 << std::min(indexFailures, 8)), MaxRetryDelay);
    // Raised after the delay is computed, so the first failure waits one RetryDelay, the second
    // two, the third four; the factor stops at 256, and MaxRetryDelay limits the result.
    ++indexFailures;
    AfterSeconds([this] { StartDownload(); }, delay);
}

void AssetBundleDownloader::OnIndexText(const std::string& text) {
    std::string error;
    std::vector<std::string> dropped;
    std::optional<AssetBundleJSON> parsed = AssetBundleJSON::Parse(text, error, &dropped);
    if (!parsed) {
        engine::Debug::LogError("Assetbundle VersionFile did not parse: " + engine::Utf8::EscapeForLog(error));
        return RetryIndexLater();
    }
    // An index that parses ends the back-off, so a later failure starts again from the shortest
    // delay.
    indexFailures = 0;
    // Limits the log to MaxDroppedEntryLines lines, followed by one line with the remaining count,
    // so a badly broken index cannot flood it.
    for (std::size_t i = 0; i < dropped.size() && i < MaxDroppedEntryLines; ++i) {
        engine::Debug::LogError("Assetbundle VersionFile entry skipped: " + engine::Utf8::EscapeForLog(dropped[i]));
    }
    if (dropped.size() > MaxDroppedEntryLines) {
        engine::Debug::LogErrorFormat("Assetbundle VersionFile: {} more entries skipped",
                                      dropped.size() - MaxDroppedEntryLines);
    }
    // A bad name is an error for its entry alone; it never reaches a URL or a path.
    std::vector<AssetBundleEntryJSON> kept;
    for (AssetBundleEntryJSON& entry : parsed->BundleList) {
        if (!engine::BundleFile::IsValidBundleName(entry.FileName)) {
            engine::Debug::LogErrorFormat("Assetbundle VersionFile lists an invalid bundle name \"{}\"; skipped",
                                          engine::Utf8::EscapeForLog(entry.FileName));
            continue;
        }
        kept.push_back(std::move(entry));
    }
    parsed->BundleList = std::move(kept);
    parsedAssetBundle = std::move(parsed);
    if (parsedAssetBundle->BundleList.empty()) {
        // An empty list more likely means a broken publication than "delete everything".
        engine::Debug::LogWarning("Assetbundle VersionFile lists no bundles; the cache is left as it is");
    } else if (!useLocalAssetBundles) {
        // Runs after invalid names are gone and before any task of the stage exists. Local bundles
        // do not go through the cache, so a local index must not decide what stays in it.
        CleanUnusedAssetBundles(parsedAssetBundle->BundleList, Cache);
    }
    // StartStage dereferences parsedAssetBundle, so it has to be set before this call.
    StartStage();
}

// Picks the source of a bundle: the local folder if configured, else the copy shipped in the app,
// else the content server through the cache. The shipped copy is matched by file name alone, with
// the index's CRC passed on to its task.
std::unique_ptr<DownloadTask> AssetBundleDownloader::MakeTask(const AssetBundleEntryJSON& entry) {
    // Keeps the low 32 bits of the index's number, the width the tasks take.
    const auto crc = static_cast<std::uint32_t>(entry.Crc & 0xffffffffu);
    if (useLocalAssetBundles) {
        return std::make_unique<LocalAssetBundleDownloadTask>(entry.FileName, localAssetBundlePath + entry.FileName,
                                                              crc);
    }
    if (bundledAssetFileNames.count(entry.FileName) != 0) {
        return std::make_unique<LocalAssetBundleDownloadTask>(
            entry.FileName, TolvanPaths::GetStreamingAssetsAssetBundleDirectoryPath() + "/" + entry.FileName, crc);
    }
    platform::HttpClient& http = Http != nullptr ? *Http : platform::HttpClient::Main();
    // The grammar leaves nothing to percent-encode in a name.
    return std::make_unique<AssetBundleDownloadTask>(entry.FileName, assetBundleBaseURL + entry.FileName, crc, Cache,
                                                     http);
}

void AssetBundleDownloader::StartStage() {
    currentStageLoadedBundleCount = 0;
    currentStageTotalBundleCount = 0;
    downloadQueue.clear();
    waiting.clear();
    for (const AssetBundleEntryJSON& entry : parsedAssetBundle->BundleList) {
        const int stage = static_cast<int>(entry.Stage);
        // Takes stages above the loaded one up to and including the target: with 1 loaded and 2 as
        // the target, entries of stage 2 are queued and those of 1 and 3 are passed over.
        if (stage <= static_cast<int>(alreadyLoadedStage) || stage > static_cast<int>(toBeLoadedStage)) continue;
        ++currentStageTotalBundleCount;
        downloadQueue.push_back(Pending{MakeTask(entry)});
    }
    engine::Debug::Log(
        fmt::format("Started Downloader. alreadyLoadedStage: {} - toBeLoadedStage: {} - processDownloadQueue: {} - "
                    "stopProcessDownloadQueueAfterStage: {} - DownloadQueue.Count: {}",
                    AssetStageName(alreadyLoadedStage), AssetStageName(toBeLoadedStage),
                    processDownloadQueue ? "True" : "False", AssetStageName(stopProcessDownloadQueueAfterStage),
                    downloadQueue.size()));
    // Empties the slots before the first Step, so no task from before can be counted towards this
    // stage.
    for (Pending& slot : activeDownloads) slot = {};
    Step();
}

// One tick of the stage: collect finished tasks, release bundles whose wait is over, post the
// progress, fill free slots, then either finish or come back next frame. Polling first frees slots
// that can be filled again in the same tick.
void AssetBundleDownloader::Step() {
    bool busy = PollSlots();
    // A failing bundle waits its back-off outside the slots, then queues again behind the
    // others: bundles that keep failing never keep the rest of the index from loading.
    for (auto it = waiting.begin(); it != waiting.end();) {
        busy = true;
        // PollSlots has already run in this tick, so a bundle that failed just now is counted down
        // at once. A wait of 1 requeues it in the same Step, a wait of 8 seven steps later.
        if (--it->waitFrames > 0) {
            ++it;
            continue;
        }
        downloadQueue.push_back(std::move(it->pending));
        it = waiting.erase(it);
    }
    // Counted afresh on each tick over slots, waiting list and queue, the three places a bundle
    // can be, so one that recovers drops out by itself.
    failingBundleCount = 0;
    const auto countFailing = [this](const Pending& pending) {
        if (pending.task && pending.failures >= FailuresBeforeNotice) ++failingBundleCount;
    };
    for (const Pending& slot : activeDownloads) countFailing(slot);
    for (const Waiting& wait : waiting) countFailing(wait.pending);
    for (const Pending& queued : downloadQueue) countFailing(queued);
    Game::EventBus().Post<TolvanEvent::AssetDownloaderDownloadProgress>(AssetBundleDownloadProgressData{
        currentStageLoadedBundleCount, currentStageTotalBundleCount, failingBundleCount});
    // The second condition compares with the last finished stage: once that reaches the stop
    // stage, bundles of later stages are queued but not started.
    const bool mayStart = processDownloadQueue && static_cast<int>(alreadyLoadedStage) <
                                                     static_cast<int>(stopProcessDownloadQueueAfterStage);
    for (Pending& slot : activeDownloads) {
        if (!mayStart) break;
        if (slot.task || downloadQueue.empty()) continue;
        slot = std::move(downloadQueue.front());
        downloadQueue.pop_front();
        // The failure count travels with the task through the waiting list and the queue, so a
        // returning bundle is retried while a new one gets its first run.
        if (slot.failures > 0) {
            slot.task->Retry();
        } else {
            slot.task->Run();
        }
        // A task may be done as soon as it is started, for instance from the cache, but PollSlots
        // collects it in the next Step. Marking the tick busy keeps the stage from finishing
        // before that.
        busy = true;
    }
    // The stage ends when nothing runs, waits or is queued, so a stage without bundles finishes on
    // its first Step. While starts are held back, a filled queue keeps the ticks coming, and
    // loading resumes as soon as they are allowed.
    if (!busy && downloadQueue.empty()) return FinishStage();
    AfterFrames([this] { Step(); }, 1);
}

// Empties the slots of finished tasks and tells whether work remains: a task still running or one
// sent to wait. A delivered bundle does not count, so the last one lets the stage finish in the
// same Step.
bool AssetBundleDownloader::PollSlots() {
    bool busy = false;
    for (Pending& slot : activeDownloads) {
        if (!slot.task) continue;
        if (!slot.task->IsDone()) {
            busy = true;
            continue;
        }
        // GetBundle may move the bundle out of the task, so it is called once and its result
        // decides between success and failure.
        if (auto bundle = slot.task->GetBundle()) {
            auto* download = dynamic_cast<AssetBundleDownloadTask*>(slot.task.get());
            // Counts bundles that really came over the network; local tasks fail the cast and
            // cache hits are left out.
            if (download != nullptr && !download->CameFromCache()) ++networkFetches;
            onBundleLoaded(std::move(bundle));
            ++currentStageLoadedBundleCount;
            slot = {};
            continue;
        }
        engine::Debug::LogError(fmt::format("AssetBundle is null? {} Retrying: {} ({})",
                                            engine::Utf8::EscapeForLog(slot.task->BundleUrl),
                                            slot.task->RetryCount + 1, engine::Utf8::EscapeForLog(slot.task->GetError())));
        // The delay has to be taken from the task before the slot is moved into the waiting list
        // on the lines below.
        const int frames = BackoffFrames(slot.task->RetryCount);
        ++slot.failures;
        waiting.push_back(Waiting{std::move(slot), frames});
        // Leaves the slot clearly empty after the move, with its failure count reset for the next
        // bundle.
        slot = {};
        busy = true;
    }
    return busy;
}

void AssetBundleDownloader::FinishStage() {
    alreadyLoadedStage = toBeLoadedStage;
    // alreadyLoadedStage is updated first, so a listener that looks at the downloader sees the
    // stage as loaded.
    Game::EventBus().Post<TolvanEvent::AssetDownloaderStageFinished>(alreadyLoadedStage);
    if (alreadyLoadedStage == AssetStage::All) return;
    // Relies on the stages being numbered without gaps, with All as the last; the return above
    // keeps this from stepping past it.
    toBeLoadedStage = static_cast<AssetStage>(static_cast<int>(alreadyLoadedStage) + 1);
    // StartStage runs from a later frame, not from inside this Step.
    AfterFrames([this] { StartStage(); }, 5);
}

}  // namespace tolvan
