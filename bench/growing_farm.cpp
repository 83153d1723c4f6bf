// The cost of a growing farm: the farm the test server sends for a farm of 1,000, 10,000 and
// 100,000 objects (its --farm-size), taken by the client with the app package's records.
// Per size: the spawn burst (every spawn module of the opening decoded, dispatched and made
// a view, in one go), a frame of the standing farm with nothing happening, the resident
// memory while it stands, and the teardown of every view. The growth between sizes is the
// figure to watch (goal: linear or better; an idle 100,000-object farm at most 2 ms a frame,
// its teardown at most 50 ms).

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/AppPackageFrontEnd.h"
#include "support/RigSlot.h"

#include "engine/time/Player.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "protocol/ModuleCodec.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/GameWorld.h"
#include "world/views/ObjViewRegistry.h"

namespace {

using namespace tolvan;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration elapsed) { return std::chrono::duration<double, std::milli>(elapsed).count(); }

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

void Spawn(const std::vector<std::vector<std::uint8_t>>& frames) {
    for (const auto& frame : frames) {
        if (auto module = protocol::decodeModule(frame)) TolvanDispatcher::Instance()->ProcessModule(*module);
    }
}

void BM_GrowingFarm(benchmark::State& state) {
    const auto objects = static_cast<int>(state.range(0));
    const auto frames = FarmSpawns(objects);
    Rig& rig = bench::TheRig<Rig>();
    const double residentBefore = ResidentMegabytes();
    double spawnMs = 0.0;
    double teardownMs = 0.0;
    double idleMs = 0.0;
    double residentMb = 0.0;
    std::size_t views = 0;
    constexpr int kIdleFrames = 20;
    for (auto _ : state) {
        const auto spawnStarted = Clock::now();
        Spawn(frames);
        rig.player.RunFrames(1);
        spawnMs += Milliseconds(Clock::now() - spawnStarted);
        views = ObjViewRegistry::Instance().size();
        rig.player.RunFrames(2);
        const auto idleStarted = Clock::now();
        for (int i = 0; i < kIdleFrames; ++i) rig.player.Frame();
        idleMs += Milliseconds(Clock::now() - idleStarted) / kIdleFrames;
        residentMb = ResidentMegabytes() - residentBefore;
        const auto teardownStarted = Clock::now();
        ObjViewRegistry::Instance().DestroyAllViews();
        rig.player.RunFrames(1);
        teardownMs += Milliseconds(Clock::now() - teardownStarted);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - spawnStarted).count());
    }
    if (views + 1 < frames.size() / 2) state.SkipWithError("the farm did not stand: far fewer views than spawn modules");
    const auto runs = static_cast<double>(state.iterations());
    state.counters["spawns"] = static_cast<double>(frames.size());
    state.counters["views"] = static_cast<double>(views);
    state.counters["spawn_ms"] = spawnMs / runs;
    state.counters["idle_frame_ms"] = idleMs / runs;
    state.counters["teardown_ms"] = teardownMs / runs;
    state.counters["resident_mb"] = residentMb;
    state.counters["spawn_us_per_object"] = 1000.0 * spawnMs / runs / static_cast<double>(objects);
    state.counters["idle_ns_per_object"] = 1e6 * idleMs / runs / static_cast<double>(objects);
    bench::ReleaseRig<Rig>();
}
// The farm server's size counts the farmer; each run spawns, idles and tears down once.
BENCHMARK(BM_GrowingFarm)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
