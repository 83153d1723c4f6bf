// Downloading 100 MB of bundles (20 of 5 MB) from the loopback content server: the raw
// transfer of the same files in five parallel requests (the floor), and the downloader's
// full path with five slots (fetch, CRC check, write to the cache, open). Bytes per
// second count the 100 MB per round.
//
// Then the memory one large bundle (128 MiB) takes on its way in: the peak resident growth
// of a raw transfer of it (the floor: the server's copy and the received body) beside the
// downloader's whole path, which must not add a second copy of the bundle to it.

#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "platform/HttpClient.h"
#include "platform/IoService.h"
#include "testserver/net/ContentServer.h"
#include "testserver/net/HttpEndpoint.h"
#include "world/assets/AssetBundleConfig.h"
#include "world/assets/AssetBundleDownloader.h"

namespace {

using namespace tolvan;

// Builds bundles in memory, serves them from an HTTP endpoint inside the benchmark process and
// times how they come back, through the bare client or through the downloader. Two lazily built
// fixtures own the endpoint and its content and live until the process ends. Both point the one
// static CDNBaseUrl at themselves, so a downloader benchmark calls Serve before it starts. There
// is no game loop here: the downloader's schedule hooks push actions into a deque, and the
// benchmark drains it between polls of the I/O service until the bundles have arrived.
constexpr int kBundles = 20;
constexpr std::size_t kBundleSize = 5u * 1024u * 1024u;

struct Fixture {
    Fixture() : content(server) {
        for (int i = 0; i < kBundles; ++i) {
            const std::string name = "farm/bench" + std::to_string(i);
            engine::MemoryAssetBundle bundle(name);
            // The fill letter runs from 'a' for bundle 0 to 't' for bundle 19, so no two bundles
            // carry the same content.
            bundle.Add("Assets/Big.asset", nlohmann::json{{"$type", "Tolvan.SceneDesc"},
                                                          {"SceneLevelName", std::string(kBundleSize, 'a' + i % 26)}});
            std::string bytes = engine::BundleFile::Write(bundle);
            // The size has to be read before bytes is moved into the server below. total sums the
            // written files, not 20 times kBundleSize, so the rates count what is really sent.
            total += static_cast<std::int64_t>(bytes.size());
            names.push_back(name);
            content.Add(name, std::move(bytes), 2);
        }
        AssetBundleDownloader::CDNBaseUrl = server.Url("");
    }
    // Points the shared base back at this server, since building the other fixture later redirects
    // it to that one's.
    void Serve() const { AssetBundleDownloader::CDNBaseUrl = server.Url(""); }
    std::string UrlOf(const std::string& name) const {
        return server.Url(testserver::ContentServer::FolderPath(AssetBundleConfig::Get().VersionString) + name);
    }

    // Declared before content, which is constructed from it; members are built in this order and
    // destroyed in reverse.
    testserver::HttpEndpoint server;
    testserver::ContentServer content;
    std::vector<std::string> names;
    std::int64_t total = 0;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

constexpr std::size_t kLargeBundleSize = 128u * 1024u * 1024u;
constexpr const char* kLargeBundle = "farm/large";

struct LargeFixture {
    LargeFixture() : content(server) {
        engine::MemoryAssetBundle bundle(kLargeBundle);
        bundle.Add("Assets/Big.asset", nlohmann::json{{"$type", "Tolvan.SceneDesc"},
                                                      {"SceneLevelName", std::string(kLargeBundleSize, 'l')}});
        std::string bytes = engine::BundleFile::Write(bundle);
        size = bytes.size();
        content.Add(kLargeBundle, std::move(bytes), 2);
    }
    void Serve() const { AssetBundleDownloader::CDNBaseUrl = server.Url(""); }
    std::string Url() const {
        return server.Url(testserver::ContentServer::FolderPath(AssetBundleConfig::Get().VersionString) + kLargeBundle);
    }

    testserver::HttpEndpoint server;
    testserver::ContentServer content;
    std::size_t size = 0;
};

LargeFixture& Large() {
    static LargeFixture fixture;
    return fixture;
}

// Resident kilobytes now, or the peak since the last ResetPeak ("VmHWM").
long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The field is passed with its colon and must start the line. std::stol skips the blanks
        // after it and stops at the unit, so "VmRSS:    2048 kB" gives 2048.
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string_view(field).size()));
    }
    // Reached when the file cannot be read or has no such line.
    return 0;
}

// On Linux, writing 5 to clear_refs lowers the peak resident mark to the current size. The
// temporary stream closes at the end of the statement, so the write is out before the function
// returns.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Peak growth over the run, in multiples of the bundle's size.
template <class Fetch>
void MeasurePeak(benchmark::State& state, Fetch&& fetch) {
    // Fetching the fixture ahead of the loop puts the served bundle into the baseline and keeps
    // its construction out of the timing.
    LargeFixture& fixture = Large();
    double worst = 0.0;
    for (auto _ : state) {
        const long before = StatusKilobytes("VmRSS:");
        ResetPeak();
        fetch(fixture);
        // The locals of fetch are already destroyed here, but the high-water mark still holds the
        // peak they caused.
        const long peak = StatusKilobytes("VmHWM:");
        // The status values are in kB, hence the 1024: for a file of 134217728 bytes, a growth of
        // 262144 kB gives 2.0. The largest round is kept, and a negative growth reports as 0.
        worst = std::max(worst, 1024.0 * static_cast<double>(peak - before) / static_cast<double>(fixture.size));
    }
    state.counters["peak_per_bundle_size"] = worst;
}

void BM_LargeBundleRawPeak(benchmark::State& state) {
    MeasurePeak(state, [](LargeFixture& fixture) {
        platform::IoService io;
        platform::HttpClient http(io);
        bool done = false;
        http.Get(
            fixture.Url(),
            [&](const platform::HttpResult& result) {
                benchmark::DoNotOptimize(result.Response->Body.data());
                done = true;
            },
            std::chrono::seconds(120), kLargeBundleSize * 2);
        io.PollUntil([&] { return done; }, std::chrono::seconds(120));
    });
}

void BM_LargeBundleDownloaderPeak(benchmark::State& state) {
    // The process id keeps two runs at the same time from sharing a cache directory.
    const auto cache = std::filesystem::temp_directory_path() / ("tolvan-bench-large-" + std::to_string(::getpid()));
    MeasurePeak(state, [&](LargeFixture& fixture) {
        fixture.Serve();
        std::filesystem::remove_all(cache);
        platform::IoService io;
        platform::HttpClient http(io);
        std::shared_ptr<engine::AssetBundle> delivered;
        std::deque<std::function<void()>> frames;
        AssetBundleDownloader downloader(false, "", [&](std::shared_ptr<engine::AssetBundle> bundle) {
            // A null or differently named bundle is ignored. Keeping the large one in delivered is
            // also what ends the loop below.
            if (bundle && bundle->Name() == kLargeBundle) delivered = std::move(bundle);
        });
        downloader.Http = &http;
        downloader.Cache = BundleCache(cache);
        // Frame counts and seconds are dropped: an action runs in the next pass of the loop, so
        // the downloader's scheduled waits add no idle time.
        downloader.Schedule.AfterFrames = [&](std::function<void()> action, int) { frames.push_back(std::move(action)); };
        downloader.Schedule.AfterSeconds = [&](std::function<void()> action, float) {
            frames.push_back(std::move(action));
        };
        downloader.SetToBeLoadedStage(AssetStage::All);
        downloader.StartDownload();
        while (!delivered) {
            io.Poll();
            // The queue is taken over before its actions run, because an action may schedule
            // another. That one lands in frames and waits for the next pass instead of growing the
            // deque being walked. The clear is needed because a moved-from deque has unspecified
            // contents.
            auto due = std::move(frames);
            frames.clear();
            for (auto& action : due) action();
        }
    });
    std::filesystem::remove_all(cache);
}

void BM_RawTransfer(benchmark::State& state) {
    Fixture& fixture = Shared();
    platform::IoService io;
    platform::HttpClient http(io);
    for (auto _ : state) {
        std::size_t next = 0;
        int done = 0;
        // Each completion calls start again, so the first five calls become five chains. They
        // request files 0 to 4, the completions request 5 to 19, and the last five completions
        // find next at 20 and return.
        std::function<void()> start = [&] {
            if (next >= fixture.names.size()) return;
            http.Get(
                fixture.UrlOf(fixture.names[next++]),
                [&](const platform::HttpResult& result) {
                    benchmark::DoNotOptimize(result.Response->Body.data());
                    ++done;
                    start();
                },
                std::chrono::seconds(60), kBundleSize * 2);
        };
        for (int slot = 0; slot < AssetBundleDownloader::ParallelDownloadCount; ++slot) start();
        io.PollUntil([&] { return done == kBundles; }, std::chrono::seconds(120));
    }
    state.SetBytesProcessed(state.iterations() * fixture.total);
}

void BM_DownloaderFiveSlots(benchmark::State& state) {
    Fixture& fixture = Shared();
    fixture.Serve();
    platform::IoService io;
    platform::HttpClient http(io);
    const auto cache = std::filesystem::temp_directory_path() / ("tolvan-bench-dl-" + std::to_string(::getpid()));
    for (auto _ : state) {
        // Emptying the cache makes the round start with no bundle on disk. It sits inside the
        // timed loop, as does the setup of the downloader, so both count towards the round.
        std::filesystem::remove_all(cache);
        int delivered = 0;
        std::deque<std::function<void()>> frames;
        AssetBundleDownloader downloader(false, "", [&](std::shared_ptr<engine::AssetBundle>) { ++delivered; });
        downloader.Http = &http;
        downloader.Cache = BundleCache(cache);
        downloader.Schedule.AfterFrames = [&](std::function<void()> action, int) {
            frames.push_back(std::move(action));
        };
        downloader.Schedule.AfterSeconds = [&](std::function<void()> action, float) {
            frames.push_back(std::move(action));
        };
        downloader.SetToBeLoadedStage(AssetStage::All);
        downloader.StartDownload();
        while (delivered < kBundles) {
            io.Poll();
            auto due = std::move(frames);
            frames.clear();
            for (auto& action : due) action();
        }
    }
    std::filesystem::remove_all(cache);
    state.SetBytesProcessed(state.iterations() * fixture.total);
}

}  // namespace

// Wall-clock time is used because a round partly waits on transfers, which CPU time would not
// show; the bytes per second are derived from it too.
BENCHMARK(BM_RawTransfer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DownloaderFiveSlots)->Unit(benchmark::kMillisecond)->UseRealTime();
// The count is fixed at two rounds, so the reported peak is the worse of the two.
BENCHMARK(BM_LargeBundleRawPeak)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_LargeBundleDownloaderPeak)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
