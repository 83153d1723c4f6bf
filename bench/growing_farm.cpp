// The cost of a growing farm: the farm the test server sends for a farm of 1,000, 10,000 and
// 100,000 objects (its --farm-size), taken by the client with the app package's records.
// Per size: the spawn burst (every spawn module of the opening decoded, dispatched and made
// a view, in one go), a frame of the standing farm with nothing happening beside a frame of
// the same player before the farm stood ("empty_frame_us"), the longest single idle frame
// (a hitch an average would spread thin), the player's first tap (its raycast builds the
// physics' tree of the farm's colliders: "first_tap_ms"), the resident memory while it
// stands, and the teardown of every view. Times are the client thread's CPU time. The frames are reported
// in microseconds: the console prints a figure under 0.01 with a milli prefix, and an idle
// frame of 0.0095 ms shown as "9.5m" was read as a 9.5 ms frame. The
// growth between sizes is the figure to watch: each "*_growth" is the cost per object
// against the size before (1 is linear, below 1 better; goal: linear or better; an idle
// 100,000-object farm at most 2 ms a frame, its teardown at most 50 ms).

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/AppPackageFrontEnd.h"
#include "support/RigSlot.h"

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/time/Player.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "protocol/ModuleCodec.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/GameWorld.h"
#include "world/views/ObjViewRegistry.h"

namespace {

using namespace tolvan;

// The calling thread's CPU time: the client's own work, whatever else the machine runs.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the test server's opening spawns on a farm of `objects`, encoded as it goes out.
std::vector<std::vector<std::uint8_t>> FarmSpawns(int objects) {
    testserver::GameWorld world;
    testserver::GameSession session(world, nullptr);
    session.SetFarmSize(objects);
    std::vector<std::vector<std::uint8_t>> frames;
    session.SetOutbox([&frames](const protocol::IModule& module) {
        if (std::string_view(module.getClassName()).find("Spawn") != std::string_view::npos)
            frames.push_back(protocol::encodeModule(module));
    });
    session.Start();
    session.SetOutbox(nullptr);
    return frames;
}

// The client's side: the front end once for the program, a player for the frames.
struct Rig {
    Rig() { bench::LoadAppPackageFrontEnd(); }
    engine::Player player;
};

// The longest of `frames` idle frames, each timed alone: apart from the averaged frames,
// since reading the thread's CPU clock costs about a microsecond, a tenth of an idle frame.
double LongestFrameMs(engine::Player& player, int frames) {
    double longest = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double started = CpuMilliseconds();
        player.Frame();
        longest = std::max(longest, CpuMilliseconds() - started);
    }
    return longest;
}

void Spawn(const std::vector<std::vector<std::uint8_t>>& frames) {
    for (const auto& frame : frames) {
        if (auto module = protocol::decodeModule(frame)) TolvanDispatcher::Instance()->ProcessModule(*module);
    }
}

// One size's figures, kept for the growth against the next size.
struct Figures {
    double objects = 0.0;
    double spawnMs = 0.0;
    double idleMs = 0.0;
    double longestIdleMs = 0.0;
    double teardownMs = 0.0;
    double firstTapMs = 0.0;
    double residentMb = 0.0;
};

std::optional<Figures>& PreviousSize() {
    static std::optional<Figures> previous;
    return previous;
}

// Cost per object against the size before: 1 when it grows linearly.
double Growth(double now, double nowObjects, double before, double beforeObjects) {
    if (before <= 0.0 || beforeObjects <= 0.0) return 0.0;
    return (now / nowObjects) / (before / beforeObjects);
}

void BM_GrowingFarm(benchmark::State& state) {
    const auto objects = static_cast<int>(state.range(0));
    const auto frames = FarmSpawns(objects);
    Rig& rig = bench::TheRig<Rig>();
    constexpr int kIdleFrames = 20;
    rig.player.RunFrames(2);
    const double emptyStarted = CpuMilliseconds();
    for (int i = 0; i < kIdleFrames; ++i) rig.player.Frame();
    const double emptyMs = (CpuMilliseconds() - emptyStarted) / kIdleFrames;
    const double residentBefore = ResidentMegabytes();
    Figures figures;
    figures.objects = static_cast<double>(objects);
    std::size_t views = 0;
    for (auto _ : state) {
        const double spawnStarted = CpuMilliseconds();
        Spawn(frames);
        rig.player.RunFrames(1);
        figures.spawnMs += CpuMilliseconds() - spawnStarted;
        views = ObjViewRegistry::Instance().size();
        // The player's first tap asks the physics what it hits: the box tree of every
        // collider the farm brought is built then, and the teardown takes them out of it.
        const double tapStarted = CpuMilliseconds();
        engine::Physics::Raycast(engine::Vector3(0.0f, 50.0f, 0.0f), engine::Vector3(0.0f, -1.0f, 0.0f));
        figures.firstTapMs += CpuMilliseconds() - tapStarted;
        rig.player.RunFrames(2);
        const double idleStarted = CpuMilliseconds();
        for (int i = 0; i < kIdleFrames; ++i) rig.player.Frame();
        figures.idleMs += (CpuMilliseconds() - idleStarted) / kIdleFrames;
        figures.longestIdleMs = std::max(figures.longestIdleMs, LongestFrameMs(rig.player, kIdleFrames));
        figures.residentMb = ResidentMegabytes() - residentBefore;
        const double teardownStarted = CpuMilliseconds();
        ObjViewRegistry::Instance().DestroyAllViews();
        rig.player.RunFrames(1);
        figures.teardownMs += CpuMilliseconds() - teardownStarted;
        state.SetIterationTime((CpuMilliseconds() - spawnStarted) / 1e3);
    }
    if (views + 1 < frames.size() / 2) state.SkipWithError("the farm did not stand: far fewer views than spawn modules");
    const auto runs = static_cast<double>(state.iterations());
    figures.spawnMs /= runs;
    figures.idleMs /= runs;
    figures.teardownMs /= runs;
    figures.firstTapMs /= runs;
    state.counters["spawns"] = static_cast<double>(frames.size());
    state.counters["views"] = static_cast<double>(views);
    state.counters["spawn_ms"] = figures.spawnMs;
    state.counters["empty_frame_us"] = 1000.0 * emptyMs;
    state.counters["idle_frame_us"] = 1000.0 * figures.idleMs;
    state.counters["longest_idle_frame_us"] = 1000.0 * figures.longestIdleMs;
    state.counters["teardown_ms"] = figures.teardownMs;
    state.counters["first_tap_ms"] = figures.firstTapMs;
    state.counters["resident_mb"] = figures.residentMb;
    state.counters["spawn_us_per_object"] = 1000.0 * figures.spawnMs / figures.objects;
    state.counters["idle_ns_per_object"] = 1e6 * (figures.idleMs - emptyMs) / figures.objects;
    if (const std::optional<Figures>& before = PreviousSize(); before && before->objects < figures.objects) {
        state.counters["spawn_growth"] = Growth(figures.spawnMs, figures.objects, before->spawnMs, before->objects);
        state.counters["idle_growth"] = Growth(figures.idleMs - emptyMs, figures.objects, before->idleMs, before->objects);
        state.counters["teardown_growth"] =
            Growth(figures.teardownMs, figures.objects, before->teardownMs, before->objects);
        state.counters["memory_growth"] =
            Growth(figures.residentMb, figures.objects, before->residentMb, before->objects);
    }
    figures.idleMs -= emptyMs;
    PreviousSize() = figures;
    bench::ReleaseRig<Rig>();
}
// The farm server's size counts the farmer; each run spawns, idles and tears down once.
BENCHMARK(BM_GrowingFarm)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
