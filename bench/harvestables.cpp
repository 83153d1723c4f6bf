// Harvestable objects of the app's farm records (the pine tree with its falling cones):
// 5,000 of them standing idle, one frame at a time, beside the same frame empty; and one
// harvest's client work from the tap to the loot: the tap's chain of checks twice (the energy
// cost, then the walk's tap), the arrival's tests and request, the procedure's start, its frames
// over the three seconds of the harvest with the prediction at the end, the server's
// confirming update and the storage message with the loot. And the news of an interaction
// completed elsewhere, which every tree's critter spawner hears: with 5,000 trees standing,
// beside the same news with none.

#include <chrono>
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "support/AppPackageFrontEnd.h"

#include "avatars/InteractionCompletedEvent.h"
#include "buildings/ToolBelt.h"
#include "core/Account.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "economy/Energy.h"
#include "economy/PlayerExp.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "production/Storage.h"
#include "production/harvesting/HarvestableObjView.h"
#include "protocol/HarvestableObjectSpawnModule.h"
#include "protocol/StorageResponseModule.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"

namespace {

using namespace tolvan;

constexpr int kTrees = 5000;
constexpr std::int32_t kTree = 380001;
constexpr std::int32_t kAxe = 40002;
constexpr std::int32_t kWood = 20010;
constexpr double kFrame = 1.0 / 30.0;

// Requests go nowhere: the encode is the sender's, not the harvest's.
class NullSender : public ModuleSender {
public:
    void Send(const protocol::IModule& /*module*/) override {}
};

struct Rig {
    Rig() {
        bench::LoadAppPackageFrontEnd();
        Game::Account().MyPlayerId = 1001;
        ModuleSender::Install(&sender);
        Game::ToolBelt().UpdateToolList({{2, kAxe}});
        Game::PlayerExp().SetTotal(1000);
        Game::Items().Update({{kWood, 1}}, 1000, 0);
    }

    HarvestableObjView* Spawn(std::int32_t objId, float x, float z) {
        protocol::HarvestableObjectSpawnModule spawn;
        spawn.objId = objId;
        spawn.descId = kTree;
        spawn.position = protocol::Vector3fModule(x, 0.0f, z);
        spawn.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
        spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
        spawn.energyCost = 3;
        spawn.remainingInteractions = 2;
        return dynamic_cast<HarvestableObjView*>(
            ObjViewFactory::CreateView(FrontEnd::Instance()->DesignDB().GetById(kTree), objId, spawn).Get());
    }

    NullSender sender;
    engine::Player player;
};

Rig& TheRig() {
    static Rig* rig = new Rig;
    return *rig;
}

// One frame an iteration, timed alone, with whatever views stand.
void TimeFrames(benchmark::State& state, Rig& rig) {
    rig.player.RunFrames(2, kFrame);
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        rig.player.RunFrames(1, kFrame);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
    state.counters["views"] = static_cast<double>(ObjViewRegistry::Instance().size());
}

// The baseline in the same run: the same frame with no view at all.
void BM_EmptyFrame(benchmark::State& state) { TimeFrames(state, TheRig()); }

void BM_HarvestablesIdle(benchmark::State& state) {
    Rig& rig = TheRig();
    for (int i = 0; i < kTrees; ++i)
        rig.Spawn(100 + i, static_cast<float>(i % 100) * 2.0f, static_cast<float>(i / 100) * 2.0f);
    TimeFrames(state, rig);
    ObjViewRegistry::Instance().DestroyAllViews();
    rig.player.RunFrames(1, kFrame);
}

void BM_OneHarvestTapToLoot(benchmark::State& state) {
    Rig& rig = TheRig();
    std::int32_t objId = 20000;
    for (auto _ : state) {
        state.PauseTiming();
        Game::Energy().CurrentEnergy = 20;
        HarvestableObjView* tree = rig.Spawn(++objId, 0.0f, 0.0f);
        rig.player.RunFrames(1, kFrame);
        state.ResumeTiming();
        tree->OnTap();
        tree->OnTap();
        tree->Interact(nullptr);
        tree->JoinInteraction(nullptr);
        // Three seconds of frames: the procedure's step, then the prediction.
        rig.player.RunFrames(91, kFrame);
        tree->ObjectInteractionUpdateResponseModule(objId, 3, 1);
        protocol::StorageResponseModule storage;
        storage.capacity = 1000;
        storage.items.emplace_back(kWood, 4);
        Game::Items().Update(storage);
        state.PauseTiming();
        tree->Remove(ObjView::HARD_REMOVE);
        rig.player.RunFrames(1, kFrame);
        state.ResumeTiming();
    }
}

// A completion posted about an object with no spawner, `state.range(0)` trees standing:
// each tree's spawner hears it and finds it is not its own.
void BM_CompletionNews(benchmark::State& state) {
    Rig& rig = TheRig();
    for (int i = 0; i < state.range(0); ++i)
        rig.Spawn(100 + i, static_cast<float>(i % 100) * 2.0f, static_cast<float>(i / 100) * 2.0f);
    engine::GameObject* well = engine::GameObject::Create("Well");
    const InteractionCompletedEvent news{engine::Handle<ObjView>(well->AddComponent<ObjView>()), {}};
    rig.player.RunFrames(2, kFrame);
    for (auto _ : state) Game::EventBus().Post<TolvanEvent::InteractionCompleted>(news);
    state.counters["trees"] = static_cast<double>(state.range(0));
    engine::Object::Destroy(well);
    ObjViewRegistry::Instance().DestroyAllViews();
    rig.player.RunFrames(1, kFrame);
}

BENCHMARK(BM_EmptyFrame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HarvestablesIdle)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneHarvestTapToLoot)->Iterations(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompletionNews)->Arg(0)->Arg(kTrees)->Unit(benchmark::kMicrosecond);

}  // namespace
