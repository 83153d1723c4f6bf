// Tap to first step of the own farmer on the farm-sized surface (256 m, 200 carved boxes):
// the walk request as a tap makes it (path query, the timed path, the movement request
// encoded for the wire, the walk's first step), beside the bare path query over the same
// crossings. "corners" is the path's corners per tap.

#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "avatars/records/FarmerDesc.h"
#include "client/ClientTypes.h"
#include "core/Account.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/ModuleCodec.h"
#include "support/AppPackageFrontEnd.h"
#include "support/FarmNavSurface.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewFactory.h"
#include "world/visual/VisualDB.h"

namespace {

using namespace tolvan;
using engine::Vector3;

// Encodes what the client sends, as the connection would before writing it.
class EncodingSender : public ModuleSender {
public:
    void Send(const protocol::IModule& module) override {
        const std::vector<std::uint8_t> frame = protocol::encodeModule(module);
        bytes += frame.size();
        benchmark::DoNotOptimize(frame.data());
    }
    std::size_t bytes = 0;
};

FarmerView* OwnFarmer() {
    static FarmerView* farmer = [] {
        // The walk's log lines would cost more than the walk.
        engine::Debug::Logger().SetLogHandler(std::make_shared<bench::SilentLog>());
        RegisterClientTypes();
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        Game::Account().MyPlayerId = 1001;
        auto desc = std::make_shared<FarmerDesc>();
        desc->id = 100001;
        desc->radius = 0.4f;
        desc->actorStats.walkSpeed = 3.0f;
        desc->actorStats.runSpeed = 6.0f;
        protocol::FarmerSpawnModule spawn;
        spawn.objId = 1;
        spawn.playerId = 1001;
        auto* view = dynamic_cast<FarmerView*>(ObjViewFactory::CreateView(desc, 1, spawn).Get());
        // No level controller on this bare surface: the benchmark takes possession itself.
        Game::Me() = view;
        view->GetMovement()->Init(view, nullptr);
        return view;
    }();
    return farmer;
}

void BM_TapToFirstStep(benchmark::State& state) {
    bench::TheFarm().UseObstacles(true);
    FarmerView* farmer = OwnFarmer();
    FarmerMovementBehaviour* movement = farmer->GetMovement();
    EncodingSender sender;
    ModuleSender::Install(&sender);
    const auto pairs = bench::Crossings();
    std::size_t i = 0, corners = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto& [from, to] = pairs[i++ % pairs.size()];
        movement->StopWalking(false);
        farmer->transform()->SetPosition(from);
        state.ResumeTiming();
        if (!movement->MoveFarmerTo(to, 1.0f, {}, nullptr, 0.0f, false, 0.0625f))
            state.SkipWithError("a tap found no walk");
        corners += movement->CurrentWalkPath != nullptr ? movement->CurrentWalkPath->Waypoints().size() : 0;
    }
    ModuleSender::Uninstall(&sender);
    state.counters["corners"] = benchmark::Counter(static_cast<double>(corners), benchmark::Counter::kAvgIterations);
    state.counters["request_bytes"] =
        benchmark::Counter(static_cast<double>(sender.bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TapToFirstStep)->Unit(benchmark::kMicrosecond);

void BM_BarePathQuery(benchmark::State& state) {
    bench::TheFarm().UseObstacles(true);
    const int areas = OwnFarmer()->AccessableNavMeshAreas();
    const auto pairs = bench::Crossings();
    engine::NavMeshPath path;
    std::size_t i = 0, corners = 0;
    for (auto _ : state) {
        const auto& [from, to] = pairs[i++ % pairs.size()];
        engine::NavMesh::CalculatePath(from, to, areas, path);
        corners += path.corners().size();
    }
    state.counters["corners"] = benchmark::Counter(static_cast<double>(corners), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BarePathQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
