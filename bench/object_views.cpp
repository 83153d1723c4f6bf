// The farm arriving and standing: a burst of 5,000 spawn modules in one frame through
// decode, dispatch and the view factory (goal: at most 10 us a view), and the frame cost of
// 5,000 views that do nothing (goal: at most 0.5 ms a frame), beside a frame of the same
// player before the farm stands ("empty_frame_us"; "views_cost_us" is the difference).
// Records and models are those of the app package's farm. The resident-set peak after the
// farm stands is reported as a counter ("peak_rss_mb", the whole program's).

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/AppPackageFrontEnd.h"
#include "support/RigSlot.h"

#include "client/ClientTypes.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/io/Resources.h"
#include "engine/time/Player.h"
#include "net/dispatch/ModuleHold.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/ModuleCodec.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "world/assets/AssetManager.h"
#include "world/assets/BundledAssetSet.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewRegistry.h"

namespace {

using namespace tolvan;

constexpr int kViews = 5000;
constexpr std::int32_t kDescs[] = {380001, 380002, 380003, 380004, 380005};

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The front end with the app package's records, once for the program.
struct Rig {
    Rig() {
        bench::LoadAppPackageFrontEnd();
        for (int i = 0; i < kViews; ++i) {
            protocol::SpawnableObjectSpawnModule spawn;
            spawn.objId = 100 + i;
            spawn.descId = kDescs[i % std::size(kDescs)];
            spawn.position = protocol::Vector3fModule(static_cast<float>(i % 70), 0.0f, static_cast<float>(i / 70));
            spawn.rotation = protocol::Vector3fModule(0.0f, static_cast<float>(i % 360), 0.0f);
            spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
            frames.push_back(protocol::encodeModule(spawn));
        }
    }

    void Spawn() {
        for (const auto& frame : frames) {
            if (auto module = protocol::decodeModule(frame)) TolvanDispatcher::Instance()->ProcessModule(*module);
        }
    }
    void Clear() {
        ObjViewRegistry::Instance().DestroyAllViews();
        player.RunFrames(1);
    }

    engine::Player player;
    std::vector<std::vector<std::uint8_t>> frames;
};

Rig& TheRig() { return bench::TheRig<Rig>(); }
void ReleaseRig() { bench::ReleaseRig<Rig>(); }


void BM_SpawnBurst(benchmark::State& state) {
    Rig& rig = TheRig();
    std::size_t views = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        rig.Spawn();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        views = ObjViewRegistry::Instance().size();
        rig.Clear();
    }
    if (views != static_cast<std::size_t>(kViews)) state.SkipWithError("the farm did not stand: fewer views than spawn modules");
    state.SetItemsProcessed(state.iterations() * kViews);
    state.counters["views"] = static_cast<double>(views);
    state.counters["listed_after_clear"] = static_cast<double>(Game::ViewsInScene().size());
    ReleaseRig();
}
// Each run also tears the farm down again (outside the measured time), so a few runs do.
BENCHMARK(BM_SpawnBurst)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// A frame of the same player before the farm stands: what a frame costs without a view.
double EmptyFrameMicroseconds(Rig& rig) {
    constexpr int kFrames = 2000;
    rig.player.RunFrames(2);
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) rig.player.Frame();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count() / kFrames;
}

void BM_IdleViewsFrame(benchmark::State& state) {
    Rig& rig = TheRig();
    if (ObjViewRegistry::Instance().size() != 0) state.SkipWithError("views were left from an earlier run");
    const double emptyFrameUs = EmptyFrameMicroseconds(rig);
    rig.Spawn();
    rig.player.RunFrames(2);
    const std::size_t views = ObjViewRegistry::Instance().size();
    if (views != static_cast<std::size_t>(kViews)) state.SkipWithError("the farm did not stand: fewer views than spawn modules");
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) rig.player.Frame();
    const double idleFrameUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count() /
                               static_cast<double>(state.iterations());
    state.counters["views"] = static_cast<double>(views);
    state.counters["empty_frame_us"] = emptyFrameUs;
    state.counters["views_cost_us"] = idleFrameUs - emptyFrameUs;
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
    rig.Clear();
    ReleaseRig();
}
BENCHMARK(BM_IdleViewsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
