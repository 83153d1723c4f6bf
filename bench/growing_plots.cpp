// 5,000 plots whose wheat grows, one frame at a time: each counts its step down against the
// server clock, prices the skip and picks the growth stage every frame. The goal is at most
// 0.5 ms a frame.

#include <chrono>
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "support/AppPackageFrontEnd.h"

#include "buildings/records/CropCycleDesc.h"
#include "buildings/records/PlotBuildingDesc.h"
#include "core/Account.h"
#include "core/Game.h"
#include "engine/scene/Template.h"
#include "engine/time/Player.h"
#include "net/time/ServerTime.h"
#include "protocol/FarmPlotSpawnModule.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"

namespace {

using namespace tolvan;

constexpr int kPlots = 5000;
constexpr std::int64_t kOwner = 1001;
constexpr std::int32_t kGrowing = 120901;
constexpr std::int32_t kField = 230903;

struct Rig {
    Rig() {
        bench::LoadAppPackageFrontEnd();
        Game::Account().MyPlayerId = kOwner;
        auto growing = std::make_shared<CropCycleDesc>();
        growing->id = kGrowing;
        growing->name = "bench wheat";
        growing->growDuration = 3600;
        for (const char* stage : {"Sprout", "Young", "Tall", "Golden"})
            growing->StageModels.push_back(engine::Template::Parse(std::string(R"({"name": ")") + stage + R"("})"));
        FrontEnd::Instance()->DesignDB().Register(growing);
        auto field = std::make_shared<PlotBuildingDesc>();
        field->id = kField;
        field->name = "bench field";
        field->crops = {kGrowing};
        FrontEnd::Instance()->DesignDB().Register(field);
        const std::int64_t now = ServerTime::GetCurrentServerTime();
        for (int i = 0; i < kPlots; ++i) {
            protocol::FarmPlotSpawnModule spawn;
            spawn.objId = 100 + i;
            spawn.descId = kField;
            spawn.position = protocol::Vector3fModule(static_cast<float>(i % 100) * 1.4f, 0.0f,
                                                      static_cast<float>(i / 100) * 1.4f);
            spawn.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
            spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
            spawn.variant = 1;
            spawn.ownerId = kOwner;
            // Spread over the hour, so stages change now and then as in a real field.
            spawn.startTime = now - std::int64_t{i % 3600} * 1000;
            spawn.stateDescId = kGrowing;
            spawn.fertilizedBy = -1;
            ObjViewFactory::CreateView(field, spawn.objId, spawn);
        }
        player.RunFrames(2);
    }

    engine::Player player;
};

// Kept to the end of the process: the engine's world goes with the statics.
Rig& TheRig() {
    static Rig* rig = new Rig;
    return *rig;
}

void BM_GrowingPlots(benchmark::State& state) {
    Rig& rig = TheRig();
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        rig.player.RunFrames(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
    state.counters["views"] = static_cast<double>(ObjViewRegistry::Instance().size());
}

BENCHMARK(BM_GrowingPlots)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
