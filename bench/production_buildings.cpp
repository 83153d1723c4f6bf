// 500 production buildings with full slot queues, one frame at a time: what the per-frame
// change detection of their queues costs against the same number of decoration buildings,
// which do nothing per frame. The goal is at most 0.2 ms a frame for the production side.

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/AppPackageFrontEnd.h"

#include "core/Account.h"
#include "core/Game.h"
#include "engine/time/Player.h"
#include "net/time/ServerTime.h"
#include "buildings/records/DecorationBuildingDesc.h"
#include "production/buildings/ProductionBuildingDesc.h"
#include "protocol/DecorationBuildingSpawnModule.h"
#include "protocol/ProductionBuildingSpawnModule.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/RecipeDesc.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"

namespace {

using namespace tolvan;

constexpr int kBuildings = 500;
constexpr int kSlots = 4;
constexpr std::int64_t kOwner = 1001;
constexpr std::int32_t kRecipe = 31901;
constexpr std::int32_t kBakery = 230901;
constexpr std::int32_t kBench = 230902;

struct Rig {
    Rig() {
        bench::LoadAppPackageFrontEnd();
        Game::Account().MyPlayerId = kOwner;
        auto recipe = std::make_shared<RecipeDesc>();
        recipe->id = kRecipe;
        recipe->name = "bench bread";
        recipe->result = DescAmount(20001, 1);
        FrontEnd::Instance()->DesignDB().Register(recipe);
        auto bakery = std::make_shared<ProductionBuildingDesc>();
        bakery->id = kBakery;
        bakery->name = "bench bakery";
        bakery->slots = kSlots;
        bakery->maxSlots = kSlots;
        FrontEnd::Instance()->DesignDB().Register(bakery);
        auto bench = std::make_shared<DecorationBuildingDesc>();
        bench->id = kBench;
        bench->name = "bench bench";
        FrontEnd::Instance()->DesignDB().Register(bench);
    }

    template <typename Spawn>
    void Fill(const std::shared_ptr<ObjDesc>& desc, const Spawn& prototype) {
        for (int i = 0; i < kBuildings; ++i) {
            Spawn spawn = prototype;
            spawn.objId = 100 + i;
            spawn.descId = desc->id;
            spawn.position = protocol::Vector3fModule(static_cast<float>(i % 25) * 3.0f, 0.0f,
                                                      static_cast<float>(i / 25) * 3.0f);
            spawn.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
            spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
            spawn.variant = 1;
            spawn.ownerId = kOwner;
            ObjViewFactory::CreateView(desc, spawn.objId, spawn);
        }
        player.RunFrames(2);
    }

    void Run(benchmark::State& state) {
        for (auto _ : state) {
            const auto started = std::chrono::steady_clock::now();
            player.RunFrames(1);
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        }
        state.counters["views"] = static_cast<double>(ObjViewRegistry::Instance().size());
        ObjViewRegistry::Instance().DestroyAllViews();
        player.RunFrames(1);
    }

    engine::Player player;
};

// Kept to the end of the process: the engine's world goes with the statics, and a player
// destroyed after it would reach into it.
Rig& TheRig() {
    static Rig* rig = new Rig;
    return *rig;
}

// Every slot holds the recipe: the first runs for an hour, the others wait behind it.
void BM_ProductionBuildingsFullQueues(benchmark::State& state) {
    Rig& rig = TheRig();
    protocol::ProductionBuildingSpawnModule spawn;
    const std::int64_t now = ServerTime::GetCurrentServerTime();
    for (int slot = 0; slot < kSlots; ++slot)
        spawn.slots.emplace_back(kRecipe, now + std::int64_t{slot} * 3'600'000 - 1'000, 3'600'000);
    rig.Fill(FrontEnd::Instance()->DesignDB().GetById(kBakery), spawn);
    rig.Run(state);
}

// The baseline: a decoration building, with nothing to do per frame.
void BM_DecorationBuildings(benchmark::State& state) {
    Rig& rig = TheRig();
    rig.Fill(FrontEnd::Instance()->DesignDB().GetById(kBench), protocol::DecorationBuildingSpawnModule());
    rig.Run(state);
}

BENCHMARK(BM_DecorationBuildings)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProductionBuildingsFullQueues)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
