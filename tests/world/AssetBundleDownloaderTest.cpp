/*
 * Runs the bundle downloader against a local HTTP server and checks what it requests, delivers,
 * caches and announces. The fixture takes over the downloader's clock: delayed work lands in
 * frameActions or timeActions and runs when a test calls Frame or RunTimeActions, while network
 * answers come in as io is polled. Opened bundles reach the delivered list through a callback, and
 * progress and finished stages arrive over the global event bus as short strings in events.
 * ContentServer holds the bundles and the fault to play, so a test fills it first, then makes a
 * downloader, adjusts it and calls StartDownload. Several tests run more than one downloader on
 * the same fixture and must clear these lists in between.
 */
#include "world/assets/AssetBundleDownloader.h"

#include <gtest/gtest.h>

#include <fstream>

#include <fmt/format.h>

#include "core/events/AssetBundleDownloadProgressData.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Application.h"
#include "platform/IoService.h"
#include "support/LogCapture.h"
#include "support/TestBundles.h"
#include "support/TestCertificates.h"
#include "testserver/net/ContentServer.h"
#include "testserver/net/HttpEndpoint.h"
#include "world/assets/AssetBundleConfig.h"

namespace tolvan {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testserver::ContentFault;
using testserver::ContentServer;
using testserver::HttpEndpoint;

// Returns the bytes of a real bundle file by writing it into scratch and reading it back in binary
// mode. The scratch folder has to exist already; the fixture's constructor creates it.
std::string BundleBytes(const std::string& name, const fs::path& scratch) {
    // The doubled braces are fmt's escape for a single one; just the two lone pairs are filled,
    // both with the bundle's name.
    auto bundle = testing::TestBundles::FromSourceText(fmt::format(
        R"({{"name": "{}", "assets": {{"Assets/A.asset": {{"$type": "Tolvan.SceneDesc", "SceneLevelName": "{}"}}}}}})",
        name, name));
    const fs::path file = testing::TestBundles::WriteFile(scratch, *bundle);
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Frames and seconds are stepped by the test; HTTP answers arrive from Poll.
class AssetBundleDownloaderTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's folders. Tests
    // within one process share the path, so it is emptied before use as well as afterwards.
    AssetBundleDownloaderTest() : root(fs::temp_directory_path() / fmt::format("dl-{}", ::getpid())) {
        fs::remove_all(root);
        fs::create_directories(root / "scratch");
        Game::EventBus().Subscribe(TolvanEvent::AssetDownloaderDownloadProgress,
                                   EventHandler(this, &AssetBundleDownloaderTest::OnProgress));
        Game::EventBus().Subscribe(TolvanEvent::AssetDownloaderStageFinished,
                                   EventHandler(this, &AssetBundleDownloaderTest::OnFinished));
    }
    ~AssetBundleDownloaderTest() override {
        // The bus outlives the fixture, so a handler left behind would be called on a destroyed
        // object. Each handler is built anew from the same object and method as in the
        // constructor, which is how the bus can match it.
        Game::EventBus().Unsubscribe(TolvanEvent::AssetDownloaderDownloadProgress,
                                     EventHandler(this, &AssetBundleDownloaderTest::OnProgress));
        Game::EventBus().Unsubscribe(TolvanEvent::AssetDownloaderStageFinished,
                                     EventHandler(this, &AssetBundleDownloaderTest::OnFinished));
        // A static member: without this the URL of this test's server would still be set after the
        // server is gone.
        AssetBundleDownloader::CDNBaseUrl.clear();
        fs::remove_all(root);
        engine::Application::Reset();
    }

    void OnProgress(const EventPayload& data) {
        const auto* progress = data.As<AssetBundleDownloadProgressData>();
        events.push_back(fmt::format("64 {}/{}", progress->LoadedBundleCount, progress->TotalBundleCount));
        failing = progress->FailingBundleCount;
        // Taken after the push, so the number counts from 1: a failure first reported by the
        // fourth event gives 4. Later failing events leave it unchanged.
        if (failing > 0 && firstFailingEvent < 0) firstFailingEvent = static_cast<int>(events.size());
    }
    void OnFinished(const EventPayload& data) {
        events.push_back(fmt::format("65 {}", AssetStageName(data.ValueOr(AssetStage::None))));
    }

    // The last argument of Add is the stage: bundles added with 1 load in the Tutorial stage,
    // those with 2 in the All stage. With (2, 9) the first stage counts to 2 and the second to 9.
    void AddBundles(int tutorial, int all) {
        for (int i = 0; i < tutorial; ++i) {
            const std::string name = fmt::format("tutorial/b{}", i);
            content.Add(name, BundleBytes(name, root / "scratch"), 1);
        }
        for (int i = 0; i < all; ++i) {
            const std::string name = fmt::format("farm/b{}", i);
            content.Add(name, BundleBytes(name, root / "scratch"), 2);
        }
    }

    // Points the static base URL at the given server, so downloaders made for different servers
    // cannot be used side by side. The parameter hides the member of the same name, which lets a
    // test pass a server of its own. Http and Cache may be replaced on the result, but before
    // StartDownload.
    std::unique_ptr<AssetBundleDownloader> MakeDownloader(HttpEndpoint& server) {
        AssetBundleDownloader::CDNBaseUrl = server.Url("");
        auto downloader = std::make_unique<AssetBundleDownloader>(
            false, "", [this](std::shared_ptr<engine::AssetBundle> bundle) { delivered.push_back(bundle->Name()); });
        downloader->Http = &http;
        downloader->Cache = BundleCache(root / "cache");
        downloader->Schedule.AfterFrames = [this](std::function<void()> action, int frames) {
            // At least one frame ahead, even when 0 is asked for: a call in frame 7 with 0 frames
            // is due in frame 8. Work that reschedules itself therefore cannot run twice in one
            // frame.
            frameActions.push_back({frame + std::max(frames, 1), std::move(action)});
        };
        downloader->Schedule.AfterSeconds = [this](std::function<void()> action, float seconds) {
            // The delay is recorded, not waited for. Tests read it to check the retry interval and
            // fire the action by hand.
            timeActions.push_back({seconds, std::move(action)});
        };
        downloader->SetToBeLoadedStage(AssetStage::Tutorial);
        return downloader;
    }

    // One frame: the due frame-delayed actions, after the answers that arrived.
    void Frame() {
        // The condition never holds, so this polls for the full 2 ms and gives the server time to
        // answer in each frame.
        io.PollUntil([] { return false; }, 2ms);
        ++frame;
        // Due actions are moved out before any of them runs. An action may schedule another one,
        // and that push into frameActions would invalidate the iterator if the loop were still
        // walking the list.
        std::vector<std::pair<int, std::function<void()>>> due;
        for (auto it = frameActions.begin(); it != frameActions.end();) {
            if (it->first <= frame) {
                due.push_back(std::move(*it));
                it = frameActions.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& [at, action] : due) action();
    }
    bool RunFramesUntil(const std::function<bool()>& done, int limit = 3000) {
        // With at least 2 ms of polling per frame, the default limit gives up after roughly six
        // seconds or more. The condition is asked once more after the loop, so success in the very
        // last frame counts.
        for (int i = 0; i < limit && !done(); ++i) Frame();
        return done();
    }
    void RunTimeActions() {
        // Taken out first, because a retry that fails can schedule the next one while this loop
        // runs. That new entry stays in timeActions for the test to find.
        auto actions = std::move(timeActions);
        timeActions.clear();
        for (auto& [seconds, action] : actions) action();
    }
    bool Finished(const std::string& stage) const {
        // Searches everything recorded since events was last cleared, so a stage finished by an
        // earlier downloader counts too.
        return std::find(events.begin(), events.end(), "65 " + stage) != events.end();
    }
    // Lists the entries directly below the cache by name, subfolders included, and gives an empty
    // list when the cache folder does not exist yet.
    std::vector<fs::path> CacheFiles() const {
        std::vector<fs::path> files;
        if (!fs::exists(root / "cache")) return files;
        for (const auto& entry : fs::directory_iterator(root / "cache")) files.push_back(entry.path().filename());
        return files;
    }

    fs::path root;
    // The order of these members matters: http and the server's options refer to io, and content
    // refers to server. Members are destroyed in reverse order, so each goes before what it uses.
    platform::IoService io;
    platform::HttpClient http{io};
    HttpEndpoint server{[this] {
        testserver::ServerOptions options;
        // Client and test share a thread. While the test blocks waiting on the server, this keeps
        // io running, or the requests being waited for would not be sent.
        options.WaitPump = [this] { io.Poll(); };
        return options;
    }()};
    ContentServer content{server};
    std::vector<std::string> events;
    std::vector<std::string> delivered;
    // Each entry holds the number of the frame in which it is due, not the delay that was asked
    // for.
    std::vector<std::pair<int, std::function<void()>>> frameActions;
    std::vector<std::pair<float, std::function<void()>>> timeActions;
    int frame = 0;
    // The failing count of the last progress event, and the number of the first event that
    // counted a failing bundle (-1: none did).
    int failing = 0;
    int firstFailingEvent = -1;
};

TEST_F(AssetBundleDownloaderTest, LoadsTutorialThenAllInAtMostFiveSlots) {
    AddBundles(2, 9);
    auto downloader = MakeDownloader(server);
    EXPECT_EQ(downloader->IndexUrl(),
              server.Url("/assetbundles//bundle_" + AssetBundleConfig::Get().VersionString + "/assetbundles.json"));
    downloader->StartDownload();
    ASSERT_TRUE(RunFramesUntil([&] { return Finished("Tutorial"); }));
    EXPECT_EQ(delivered, (std::vector<std::string>{"tutorial/b0", "tutorial/b1"}));
    EXPECT_EQ(events.front(), "64 0/2");
    // The last entry is the finished event, so the one before it is the final progress: the full
    // count is announced before the stage ends.
    EXPECT_EQ(events[events.size() - 2], "64 2/2");
    // Unanswered loads of the All stage hold their slots: five go out, no more.
    content.SetFault(ContentFault::NoAnswer);
    for (int i = 0; i < 30; ++i) Frame();
    // One index, two tutorial bundles and five held loads make 8 requests; the other four of the
    // nine stay queued.
    ASSERT_TRUE(server.WaitForRequests(1 + 2 + 5, 5000ms));
    // The wait above returns as soon as the eighth request is in. The pause leaves time for a
    // ninth to show up, which the exact count would then catch.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.Requests().size(), 1u + 2 + 5);
    // The counts start over with each stage, so the two tutorial bundles are not part of the
    // total.
    EXPECT_EQ(events.back(), "64 0/9");
}

// The tools' switches: no new download starts while the queue is off, or once the stage
// named is loaded; the start line says how they stand.
TEST_F(AssetBundleDownloaderTest, TheToolSwitchesHoldBackNewDownloads) {
    struct Case {
        bool process;
        AssetStage stopAfter;
        std::vector<std::string> delivered;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {false, AssetStage::All, {}, "processDownloadQueue: False - stopProcessDownloadQueueAfterStage: All"},
        {true, AssetStage::Tutorial, {"tutorial/b0"},
         "processDownloadQueue: True - stopProcessDownloadQueueAfterStage: Tutorial"},
    };
    AddBundles(1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        testing::LogCapture log;
        delivered.clear();
        events.clear();
        // The switches are static and are set before the downloader is made, since the start line
        // reports them.
        AssetBundleDownloader::SetProcessDownloadQueue(c.process);
        AssetBundleDownloader::SetStopProcessDownloadQueueAfter(c.stopAfter);
        auto downloader = MakeDownloader(server);
        // A folder per case, so that nothing cached by one case can be delivered in the other.
        downloader->Cache = BundleCache(root / ("cache-" + std::to_string(c.process)));
        downloader->StartDownload();
        // A fixed number of frames, because there is no event to wait for: only time passing can
        // show that nothing more is loaded.
        for (int i = 0; i < 200; ++i) Frame();
        // Restored before the checks and for the tests that follow, which rely on an unrestricted
        // queue.
        AssetBundleDownloader::SetProcessDownloadQueue(true);
        AssetBundleDownloader::SetStopProcessDownloadQueueAfter(AssetStage::All);
        EXPECT_EQ(delivered, c.delivered);
        EXPECT_FALSE(Finished("All"));
        EXPECT_TRUE(log.Contains(engine::LogType::Log, c.logged));
        downloader.reset();
        http.AbortAll();
    }
}

TEST_F(AssetBundleDownloaderTest, CachesEveryBundleAndASecondStartFetchesOnlyTheIndex) {
    AddBundles(2, 9);
    auto downloader = MakeDownloader(server);
    downloader->StartDownload();
    ASSERT_TRUE(RunFramesUntil([&] { return Finished("All"); }));
    EXPECT_EQ(delivered.size(), 11u);
    EXPECT_EQ(events.back(), "65 All");
    EXPECT_EQ(downloader->NetworkFetchCount(), 11);
    // One file per bundle: no temporary file is left beside the finished ones.
    EXPECT_EQ(CacheFiles().size(), 11u);

    // A second start finds everything in the cache: only the index is fetched.
    const std::size_t before = server.Requests().size();
    delivered.clear();
    events.clear();
    auto again = MakeDownloader(server);
    again->StartDownload();
    ASSERT_TRUE(RunFramesUntil([&] { return Finished("All"); }));
    EXPECT_EQ(delivered.size(), 11u);
    // The counter belongs to the single downloader: the first one fetched 11, this one none.
    EXPECT_EQ(again->NetworkFetchCount(), 0);
    EXPECT_EQ(server.Requests().size(), before + 1);
}

TEST_F(AssetBundleDownloaderTest, CleansStaleCacheEntriesOnly) {
    AddBundles(1, 0);
    fs::create_directories(root / "cache" / "folder");
    std::ofstream(root / "cache" / "stale.bundle") << "old";
    // The unfinished file of a bundle that is in the index. It goes as well, since its name is not
    // that of the finished file.
    std::ofstream(root / "cache" / (BundleCache::FileNameFor("tutorial/b0") + ".part")) << "half";
    auto downloader = MakeDownloader(server);
    downloader->StartDownload();
    // The index has no bundle for the All stage, yet the stage still finishes: an empty stage does
    // not hold up the end.
    ASSERT_TRUE(RunFramesUntil([&] { return Finished("All"); }));
    const auto files = CacheFiles();
    // The kept folder and the bundle just cached; the stale file and the half-written one are
    // gone.
    EXPECT_EQ(files.size(), 2u);
    EXPECT_NE(std::find(files.begin(), files.end(), BundleCache::FileNameFor("tutorial/b0")), files.end());
    EXPECT_TRUE(fs::exists(root / "cache" / "folder")) << "only files directly below the cache are removed";
}

// No index: retried after the delay, and the cache is left alone.
TEST_F(AssetBundleDownloaderTest, NoIndexIsRetriedAndNeverCleansTheCache) {
    AddBundles(1, 0);
    for (const ContentFault fault : {ContentFault::NotFound, ContentFault::ServerError, ContentFault::NoAnswer}) {
        SCOPED_TRACE(static_cast<int>(fault));
        fs::create_directories(root / "cache");
        std::ofstream(root / "cache" / "kept-while-no-index") << "x";
        content.SetFault(fault);
        // Clears what the previous case left over, so that an entry in timeActions can only be
        // this case's retry.
        http.AbortAll();
        timeActions.clear();
        platform::HttpSettings quick;
        quick.DefaultTimeout = 200ms;
        // The short timeout turns a server that does not answer into a failure within the test's
        // wait. The client is declared before the downloader that uses it, so it is destroyed
        // after it.
        platform::HttpClient impatient(io, quick);
        auto downloader = MakeDownloader(server);
        downloader->Http = &impatient;
        downloader->StartDownload();
        // Polling io is enough here: the retry of the index is scheduled in seconds, not in
        // frames.
        ASSERT_TRUE(io.PollUntil([&] { return !timeActions.empty(); }, 5000ms));
        EXPECT_EQ(timeActions.front().first, AssetBundleDownloader::RetryDelay);
        EXPECT_TRUE(fs::exists(root / "cache" / "kept-while-no-index"));
        EXPECT_TRUE(events.empty());
        content.SetFault(ContentFault::None);
        RunTimeActions();
        ASSERT_TRUE(RunFramesUntil([&] { return Finished("All"); }));
        // Once an index has been read, the same file is removed. It was kept because there was no
        // list to compare it with, not because it is exempt.
        EXPECT_FALSE(fs::exists(root / "cache" / "kept-while-no-index"));
        // Otherwise the next case would find the finished All stage of this one and stop waiting
        // at once.
        events.clear();
    }
}

TEST_F(AssetBundleDownloaderTest, EmptyIndexFinishesWithoutCleaning) {
    AddBundles(1, 0);
    fs::create_directories(root / "cache");
    std::ofstream(root / "cache" / "kept") << "x";
    content.SetFault(ContentFault::EmptyIndex);
    auto downloader = MakeDownloader(server);
    downloader->StartDownload();
    ASSERT_TRUE(RunFramesUntil([&] { return Finished("All"); }));
    EXPECT_TRUE(delivered.empty());
    // Compared with an empty list every cached file is stale, so cleaning here would wipe the
    // whole cache.
    EXPECT_TRUE(fs::exists(root / "cache" / "kept"));
}

TEST_F(AssetBundleDownloaderTest, HostileNamesAreSkippedAndTheRestLoads) {
    AddBundles(1, 1);
    content.SetFault(ContentFault::HostileNames);
    auto downloader = MakeDownloader(server);
    downloader->StartDownload();
    ASSERT_TRUE(RunFramesUntil([&] { return Finished("All"); }));
    EXPECT_EQ(delivered, (std::vector<std::string>{"tutorial/b0", "farm/b0"}));
    // Bad names are dropped before a URL is built from them. Looking for the percent sign shows
    // that they are not sent in escaped form either.
    for (const std::string& request : server.Requests()) {
        EXPECT_EQ(request.find(".."), std::string::npos) << request;
        EXPECT_EQ(request.find('%'), std::string::npos) << request;
        EXPECT_EQ(request.find('\\'), std::string::npos) << request;
    }
    EXPECT_EQ(CacheFiles().size(), 2u);
}

// A damaged bundle is never cached nor delivered, and its retries slow down.
TEST_F(AssetBundleDownloaderTest, DamagedBundlesAreNeverCachedAndBackOff) {
    AddBundles(1, 0);
    for (const ContentFault fault : {ContentFault::WrongCrc, ContentFault::Truncated}) {
        SCOPED_TRACE(static_cast<int>(fault));
        content.SetFault(fault);
        // The requests so far plus one for the index this downloader will fetch, so that the
        // difference below counts bundle fetches alone.
        const std::size_t before = server.Requests().size() + 1;  // after the index
        auto downloader = MakeDownloader(server);
        downloader->Cache = BundleCache(root / "cache" / std::to_string(static_cast<int>(fault)));
        downloader->StartDownload();
        ASSERT_TRUE(io.PollUntil([&] { return !frameActions.empty(); }, 5000ms));
        for (int i = 0; i < 300; ++i) Frame();
        const std::size_t attempts = server.Requests().size() - before;
        EXPECT_TRUE(delivered.empty());
        EXPECT_FALSE(Finished("Tutorial"));
        // Over 300 frames the lower bound proves that it keeps trying and the upper one that the
        // wait grows: a retry in every frame would come to far more than 10.
        EXPECT_GE(attempts, 3u);
        EXPECT_LE(attempts, 10u) << "a failing bundle is not fetched every frame";
        EXPECT_EQ(failing, 1) << "the screens tell the player";
        // The value -1 fails this check too, so it demands that a failure was reported, and in the
        // fourth event at the earliest.
        EXPECT_GT(firstFailingEvent, 3) << "not after the first failure";
        const fs::path cache = root / "cache" / std::to_string(static_cast<int>(fault));
        EXPECT_TRUE(!fs::exists(cache) || fs::is_empty(cache)) << "no partial or damaged file is left";
        if (fault == ContentFault::Truncated) {
            // The index's CRC stays wrong for good; a body cut short can come whole next time.
            content.SetFault(ContentFault::None);
            ASSERT_TRUE(RunFramesUntil([&] { return !delivered.empty(); }));
            EXPECT_EQ(failing, 0) << "the message goes once the bundle loads";
        }
        // The downloader goes first, then its open requests, then the frame actions it queued; run
        // in the next case, those would act on a downloader that no longer exists.
        downloader.reset();
        http.AbortAll();
        frameActions.clear();
        delivered.clear();
        failing = 0;
        firstFailingEvent = -1;
        events.clear();
    }
}

// Counts requests that contain the name anywhere, so a name that begins another is counted with
// it: "tutorial/b1" would also match "tutorial/b10". The list is copied once so that both
// iterators belong to the same container.
std::size_t RequestsFor(const HttpEndpoint& server, const std::string& name) {
    const auto requests = server.Requests();
    return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(), [&](const std::string& request) {
        return request.find(name) != std::string::npos;
    }));
}

// Bundles whose bytes match their CRC but do not open: each gives its slot back while it
// waits to try again, so the good ones behind them load; none of them is cached, so every
// attempt asks the server anew.
TEST_F(AssetBundleDownloaderTest, BundlesThatDoNotOpenAreNotCachedAndHoldNoSlotWhileTheyWait) {
    // As many broken bundles as there are slots, placed ahead of the good ones. If each kept its
    // slot while waiting, the three good bundles would never get a turn.
    for (int i = 0; i < AssetBundleDownloader::ParallelDownloadCount; ++i) {
        content.Add(fmt::format("tutorial/broken{}", i), "matches its CRC, opens as nothing", 1);
    }
    AddBundles(3, 0);
    auto downloader = MakeDownloader(server);
    downloader->StartDownload();
    ASSERT_TRUE(RunFramesUntil([&] { return delivered.size() == 3; }, 600));
    EXPECT_EQ(delivered, (std::vector<std::string>{"tutorial/b0", "tutorial/b1", "tutorial/b2"}));
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_FALSE(Finished("Tutorial"));
    EXPECT_GE(RequestsFor(server, "tutorial/broken0"), 3u) << "a retry asks the server, not a cached copy";
    // Each waiting bundle counts as failing once, however many attempts it has made.
    EXPECT_EQ(failing, AssetBundleDownloader::ParallelDownloadCount);
    EXPECT_EQ(CacheFiles().size(), 3u) << "only the bundles that opened are kept";
}

// The same through the test server's fault: every bundle is garbage with the right CRC.
TEST_F(AssetBundleDownloaderTest, GarbageWithTheRightCrcIsFetchedAgainNotReadFromTheCache) {
    AddBundles(1, 0);
    content.SetFault(ContentFault::GarbageBundle);
    auto downloader = MakeDownloader(server);
    downloader->StartDownload();
    // Waits for the first failure to schedule its retry; from then on the frames below drive the
    // attempts.
    ASSERT_TRUE(io.PollUntil([&] { return !frameActions.empty(); }, 5000ms));
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_TRUE(delivered.empty());
    EXPECT_GE(RequestsFor(server, "tutorial/b0"), 3u);
    EXPECT_TRUE(CacheFiles().empty());
}

// An index beyond what the parser reads is not fetched whole, and it is asked for again
// ever more slowly.
TEST_F(AssetBundleDownloaderTest, AnOversizedIndexIsCutOffAndRetriedWithAGrowingDelay) {
    AddBundles(1, 0);
    content.SetFault(ContentFault::OversizedIndex);
    testing::LogCapture log;
    auto downloader = MakeDownloader(server);
    std::vector<float> delays;
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (attempt == 0) {
            downloader->StartDownload();
        } else {
            RunTimeActions();
        }
        // RunTimeActions has emptied the list, so this waits for the failure of the current
        // attempt and the front entry is its new delay.
        ASSERT_TRUE(io.PollUntil([&] { return !timeActions.empty(); }, 20000ms));
        delays.push_back(timeActions.front().first);
    }
    const float first = AssetBundleDownloader::RetryDelay;
    // Each failure doubles the delay: the first wait is RetryDelay and the fourth is eight times
    // as long.
    EXPECT_EQ(delays, (std::vector<float>{first, 2 * first, 4 * first, 8 * first}));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(log.AnyContains("did not parse")) << "the body is refused while it is read";

    // A good index resets the delay.
    content.SetFault(ContentFault::None);
    RunTimeActions();
    ASSERT_TRUE(RunFramesUntil([&] { return Finished("All"); }));
}

// An entry with a bad field is dropped alone, as one with a bad name is.
TEST_F(AssetBundleDownloaderTest, MalformedEntriesAreDroppedAndTheRestLoads) {
    AddBundles(1, 1);
    content.SetFault(ContentFault::MalformedEntry);
    testing::LogCapture log;
    auto downloader = MakeDownloader(server);
    downloader->StartDownload();
    ASSERT_TRUE(RunFramesUntil([&] { return Finished("All"); }));
    EXPECT_EQ(delivered, (std::vector<std::string>{"tutorial/b0", "farm/b0"}));
    EXPECT_TRUE(timeActions.empty()) << "the index is not asked for again";
    // The two good bundles are entries 0 and 1, so the malformed ones follow as 2 and 3. Each
    // message gives the position and the field at fault.
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Assetbundle VersionFile entry skipped: BundleList[2]: \"Crc\" must be a whole number"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Assetbundle VersionFile entry skipped: BundleList[3]: \"Stage\" must be 0, 1 or 2"));
}

// A name from the index reaches the log escaped: it cannot forge a line of its own.
TEST_F(AssetBundleDownloaderTest, ANameWithALineBreakCannotForgeALogLine) {
    AddBundles(1, 0);
    // Holds a real line break and, as the three bytes E2 80 AE, the character U+202E, which
    // reverses the direction in which text is displayed.
    content.Add("tutorial/x\n[Error] forged\xE2\x80\xAE", "x", 1);
    testing::LogCapture log;
    auto downloader = MakeDownloader(server);
    downloader->StartDownload();
    ASSERT_TRUE(RunFramesUntil([&] { return Finished("All"); }));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "tutorial/x\\n[Error] forged\\u202E"));
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find('\n'), std::string::npos) << entry.message;
}

TEST_F(AssetBundleDownloaderTest, DownloadsOverVerifiedTls) {
    const auto& certs = testsupport::TestCertificates::Get();
    testserver::ServerOptions options;
    options.Tls = true;
    options.CertFile = certs.Server.CertFile;
    options.KeyFile = certs.Server.KeyFile;
    options.WaitPump = [this] { io.Poll(); };
    HttpEndpoint tlsServer(options);
    ContentServer tlsContent(tlsServer);
    tlsContent.Add("tutorial/b0", BundleBytes("tutorial/b0", root / "scratch"), 1);
    platform::HttpSettings settings;
    // The client trusts the authority behind the test certificates, so the server's certificate is
    // really checked and accepted rather than the check being turned off.
    settings.CaFile = certs.CaFile;
    platform::HttpClient verified(io, settings);
    auto downloader = MakeDownloader(tlsServer);
    // MakeDownloader has installed the fixture's plain client, which does not know this authority.
    // It has to be replaced before the start, as the index is already fetched over TLS.
    downloader->Http = &verified;
    downloader->StartDownload();
    ASSERT_TRUE(RunFramesUntil([&] { return Finished("All"); }));
    EXPECT_EQ(delivered, std::vector<std::string>{"tutorial/b0"});
}

TEST(AssetBundleDownloaderOrigin, HttpOnlyForLoopback) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://cdn.example.org", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost:1", true},
        {"http://[::1]:80", true},
        {"http://cdn.example.org", false},
        {"ftp://127.0.0.1", false},
        {"https://cdn.example.org/x", false},
        {"http://127.0.0.1@evil.org", false},
        {"", false},
        {"http://127.0.0.1.evil.org", false},
        {"http://127.1", false},
    };
    for (const auto& [origin, accepted] : cases) {
        EXPECT_EQ(AssetBundleDownloader::IsAcceptedOrigin(origin), accepted) << origin;
    }
}

}  // namespace
}  // namespace tolvan
