// 1,000 actors walking server paths, one frame per iteration (goal: at most 1 us an actor):
// each actor re-joined its path from where it stood and is placed on it at the server time
// every frame, turned and kept on the ground. The baseline is a bare loop that interpolates
// the same corners at the same times into a plain array. "per_actor" is the time per actor
// and frame.

#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "avatars/ActorMovementBehaviour.h"
#include "avatars/ActorView.h"
#include "avatars/records/ActorDesc.h"
#include "client/ClientTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "net/time/ServerTime.h"
#include "protocol/PathModule.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "world/navigation/ClientPathfinding.h"
#include "world/views/ObjViewRegistry.h"

namespace {

using namespace tolvan;
using engine::Vector3;

constexpr int kActors = 1000;
constexpr double kFrame = 1.0 / 60.0;

// A long zig-zag, so that no actor arrives while the benchmark runs.
protocol::PathModule ZigZag(int actor) {
    protocol::PathModule path;
    const float lane = static_cast<float>(actor % 40) * 2.0f;
    for (int corner = 0; corner < 40; ++corner)
        path.points.emplace_back(static_cast<float>(corner) * 5.0f, 0.0f, lane + static_cast<float>(corner % 2) * 3.0f);
    return path;
}

struct Crowd {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Player player{clock};
    std::shared_ptr<ActorDesc> desc = std::make_shared<ActorDesc>();
    std::vector<ActorView*> actors;

    Crowd() {
        RegisterClientTypes();
        ServerTime::Reset();
        desc->actorStats = {2.0f, 3.5f};
        for (int i = 0; i < kActors; ++i) {
            auto* view = engine::GameObject::Create("Actor")->AddComponent<ActorView>();
            view->ObjDesc = desc;
            ObjViewRegistry::Instance().RegisterView(100000 + i, view);
            protocol::SpawnableObjectSpawnModule spawn;
            spawn.objId = 100000 + i;
            view->OnSpawn(spawn);
            view->SetPosition({1.0f, 0.0f, static_cast<float>(i % 40) * 2.0f});
            view->FollowPath(ZigZag(i), 0, 2.0f);
            actors.push_back(view);
        }
    }
    ~Crowd() {
        ObjViewRegistry::Instance().DestroyAllViews();
        ServerTime::Reset();
    }
};

void BM_ActorsWalkingServerPaths(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) crowd.player.RunFrames(1, kFrame);
    benchmark::DoNotOptimize(crowd.actors.front()->Position());
    state.counters["per_actor"] =
        benchmark::Counter(kActors, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ActorsWalkingServerPaths)->Unit(benchmark::kMicrosecond);

void BM_BareLoopOverTheSameCorners(benchmark::State& state) {
    Crowd crowd;
    std::vector<std::shared_ptr<ClientPathfinding>> paths;
    for (ActorView* actor : crowd.actors) paths.push_back(actor->Movement()->CurrentPath());
    std::vector<Vector3> placed(paths.size());
    for (auto _ : state) {
        crowd.clock->Advance(kFrame);
        for (std::size_t i = 0; i < paths.size(); ++i) placed[i] = paths[i]->PositionNow();
        benchmark::DoNotOptimize(placed.data());
    }
    state.counters["per_actor"] =
        benchmark::Counter(kActors, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareLoopOverTheSameCorners)->Unit(benchmark::kMicrosecond);

}  // namespace
