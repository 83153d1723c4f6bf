// A farm of 2,000 buildings arriving in one frame through decode, dispatch and the view
// factory, per building kind, against the plain spawnable view of the same count: what the
// building view adds to a spawn (counting, lock check, request log, custom behaviours).
// Records and models are those of the app package's farm.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/AppPackageFrontEnd.h"

#include "client/ClientTypes.h"
#include "core/Account.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/io/Resources.h"
#include "engine/time/Player.h"
#include "net/dispatch/ModuleHold.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "protocol/BuildingSpawnModule.h"
#include "protocol/DecorationBuildingSpawnModule.h"
#include "protocol/ModuleCodec.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "protocol/UiBuildingSpawnModule.h"
#include "protocol/UpgradableBuildingSpawnModule.h"
#include "world/assets/AssetManager.h"
#include "world/assets/BundledAssetSet.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewRegistry.h"

namespace {

using namespace tolvan;

// Views spawned in one timed round; Run also uses it for the item rate, so the encoded frames and
// the rate stay in step.
constexpr int kBuildings = 2000;
// The same id goes into the account and into the buildings' ownerId, so the farm belongs to the
// local player.
constexpr std::int64_t kOwner = 1001;

// The player member is constructed before the constructor body runs, so it already exists while
// the front end loads.
struct Rig {
    Rig() {
        bench::LoadAppPackageFrontEnd();
        Game::Account().MyPlayerId = kOwner;
    }

    // Encodes the spawn messages once, ahead of the timed loop, so encoding is not part of the
    // figure. Object ids run from 100 to 2099, one per view.
    template <typename Spawn>
    std::vector<std::vector<std::uint8_t>> Frames(std::int32_t descId) const {
        std::vector<std::vector<std::uint8_t>> frames;
        for (int i = 0; i < kBuildings; ++i) {
            Spawn spawn;
            spawn.objId = 100 + i;
            spawn.descId = descId;
            // A grid of 50 to a row, 3 units apart. The integer division picks the row: i = 123
            // gives x = 23 * 3 = 69 and z = 2 * 3 = 6.
            spawn.position = protocol::Vector3fModule(static_cast<float>(i % 50) * 3.0f, 0.0f,
                                                      static_cast<float>(i / 50) * 3.0f);
            spawn.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
            spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
            // Decided at compile time: for a Spawn that does not derive from BuildingSpawnModule
            // the branch is dropped, so the plain module needs neither field. BuildingSpawnModule
            // itself passes the test too.
            if constexpr (std::is_base_of_v<protocol::BuildingSpawnModule, Spawn>) {
                spawn.variant = 1;
                spawn.ownerId = kOwner;
            }
            frames.push_back(protocol::encodeModule(spawn));
        }
        return frames;
    }

    // Times only decoding and dispatch. Clearing the views and running a frame come after the
    // clock is read, so they cost wall time but do not enter the result.
    void Run(benchmark::State& state, const std::vector<std::vector<std::uint8_t>>& frames) {
        std::size_t views = 0;
        for (auto _ : state) {
            const auto started = std::chrono::steady_clock::now();
            for (const auto& frame : frames) {
                // A frame that does not decode is passed over and adds no view, yet still counts
                // as an item; the "views" counter is where such a loss shows.
                if (auto module = protocol::decodeModule(frame)) TolvanDispatcher::Instance()->ProcessModule(*module);
            }
            // Takes effect only because the benchmarks are registered with UseManualTime.
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
            // Must be read before the views are destroyed. The counter reports the last round's
            // count.
            views = ObjViewRegistry::Instance().size();
            ObjViewRegistry::Instance().DestroyAllViews();
            // Lets work left over from the teardown run here, untimed, instead of in the next
            // round.
            player.RunFrames(1);
        }
        state.SetItemsProcessed(state.iterations() * kBuildings);
        state.counters["views"] = static_cast<double>(views);
    }

    engine::Player player;
};

// Built on the first call and shared by the benchmarks below, so the app package is loaded once,
// before a timed loop starts.
Rig& TheRig() {
    static Rig rig;
    return rig;
}

// The baseline: the well, a plain interactive spawnable object of the farm.
void BM_SpawnableViews(benchmark::State& state) {
    Rig& rig = TheRig();
    rig.Run(state, rig.Frames<protocol::SpawnableObjectSpawnModule>(380005));
}
void BM_DecorationBuildingViews(benchmark::State& state) {
    Rig& rig = TheRig();
    rig.Run(state, rig.Frames<protocol::DecorationBuildingSpawnModule>(230080));
}
void BM_ChangingRoomViews(benchmark::State& state) {
    Rig& rig = TheRig();
    rig.Run(state, rig.Frames<protocol::BuildingSpawnModule>(230090));
}
void BM_UiBuildingViews(benchmark::State& state) {
    Rig& rig = TheRig();
    rig.Run(state, rig.Frames<protocol::UiBuildingSpawnModule>(230061));
}
void BM_UpgradableBuildingViews(benchmark::State& state) {
    Rig& rig = TheRig();
    rig.Run(state, rig.Frames<protocol::UpgradableBuildingSpawnModule>(230120));
}

// The count is fixed because the library would otherwise repeat until enough manual time had built
// up, with the untimed teardown added to every round. Five rounds make 10,000 spawns.
BENCHMARK(BM_SpawnableViews)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecorationBuildingViews)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangingRoomViews)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiBuildingViews)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpgradableBuildingViews)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

