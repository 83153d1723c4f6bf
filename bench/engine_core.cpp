// Per-frame costs of the engine core: many updating components, template churn, many
// waiting routines.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Player.h"
#include "engine/time/Routine.h"

namespace {

using namespace tolvan::engine;

class EmptyUpdate : public Component {
public:
    void Update() override {}
};

class Payload : public Component {
public:
    float speed = 1.0f;
    int count = 0;
    Handle<Transform> pivot;
};

// One frame with 10,000 active components whose Update does nothing (goal: <= 0.5 ms).
void BM_Frame10kEmptyUpdates(benchmark::State& state) {
    Player player;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 100; ++i) {
        GameObject* parent = GameObject::Create("Group");
        for (int j = 0; j < 100; ++j) GameObject::Create("Item", parent->transform())->AddComponent<EmptyUpdate>();
    }
    player.RunFrames(2);  // everything started
    ManualClock& clock = *player.manualClock();
    for (auto _ : state) {
        clock.Advance(1.0 / 60.0);
        player.Frame();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Frame10kEmptyUpdates)->Unit(benchmark::kMicrosecond);

Template TwentyObjectTemplate() {
    nlohmann::json root = {{"name", "Root"},
                           {"components", nlohmann::json::array({{{"$type", "Bench.Payload"}, {"speed", 2.0}}})}};
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < 19; ++i) {
        children.push_back(
            {{"name", "Child" + std::to_string(i)},
             {"transform", {{"position", nlohmann::json::array({i, 0, 0})}}},
             {"components",
              nlohmann::json::array({{{"$type", "Bench.Payload"}, {"count", i}, {"pivot", {{"$path", ""}}}}})}});
    }
    root["children"] = children;
    return Template(root);
}

void RegisterPayload() {
    TypeRegistry::Register<Payload>("Bench.Payload")
        .Base<Component>()
        .Field("speed", &Payload::speed)
        .Field("count", &Payload::count)
        .Field("pivot", &Payload::pivot);
}

// Instantiating and destroying a 20-object template 1,000 times (goal: <= 20 ms).
void BM_InstantiateDestroy20x1000(benchmark::State& state) {
    Player player;
    RegisterPayload();
    const Template tree = TwentyObjectTemplate();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            GameObject* copy = tree.Instantiate();
            Object::Destroy(copy);
        }
        player.RunFrames(1);  // the destruction step
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_InstantiateDestroy20x1000)->Unit(benchmark::kMillisecond);

// The same with DestroyImmediate, so at most one copy exists at a time.
void BM_InstantiateDestroyImmediate20x1000(benchmark::State& state) {
    Player player;
    RegisterPayload();
    const Template tree = TwentyObjectTemplate();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) Object::DestroyImmediate(tree.Instantiate());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_InstantiateDestroyImmediate20x1000)->Unit(benchmark::kMillisecond);

class Host : public Component {};

Routine WaitLong() {
    for (;;) co_await WaitForSeconds{1.0e6f};
}

Routine WaitFrames() {
    for (;;) co_await NextFrame{};
}

// Frames of `count` routines made by `make`, spread over 100 hosts.
void RunFramesWithRoutines(benchmark::State& state, Routine (*make)(), int count) {
    Player player;
    std::vector<Host*> hosts;
    for (int i = 0; i < 100; ++i) hosts.push_back(GameObject::Create("Host")->AddComponent<Host>());
    for (int i = 0; i < count; ++i) hosts[static_cast<std::size_t>(i % 100)]->StartCoroutine(make());
    player.RunFrames(2);
    ManualClock& clock = *player.manualClock();
    for (auto _ : state) {
        clock.Advance(1.0 / 60.0);
        player.Frame();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void RunFramesWith10kRoutines(benchmark::State& state, Routine (*make)()) { RunFramesWithRoutines(state, make, 10000); }

// One frame with 10,000 routines waiting for game time (goal: <= 0.5 ms).
void BM_Frame10kWaitingRoutines(benchmark::State& state) { RunFramesWith10kRoutines(state, WaitLong); }
BENCHMARK(BM_Frame10kWaitingRoutines)->Unit(benchmark::kMicrosecond);

// One frame with 10,000 routines resuming every frame.
void BM_Frame10kResumingRoutines(benchmark::State& state) { RunFramesWith10kRoutines(state, WaitFrames); }
BENCHMARK(BM_Frame10kResumingRoutines)->Unit(benchmark::kMicrosecond);

// One frame with 100,000 routines sleeping on game time (goal: <= 0.1 ms).
void BM_Frame100kSleepingRoutines(benchmark::State& state) { RunFramesWithRoutines(state, WaitLong, 100000); }
BENCHMARK(BM_Frame100kSleepingRoutines)->Unit(benchmark::kMicrosecond);

// One frame with 100,000 routines resuming every frame (goal: <= 2 ms).
void BM_Frame100kResumingRoutines(benchmark::State& state) { RunFramesWithRoutines(state, WaitFrames, 100000); }
BENCHMARK(BM_Frame100kResumingRoutines)->Unit(benchmark::kMicrosecond);

// Stopping 1,000 hosts of 100 routines each, started interleaved, as when a scene of many
// hosts is torn down: each host's stop should cost its own routines, not all of them.
void BM_StopAll1000HostsOf100Routines(benchmark::State& state) {
    Player player;
    std::vector<Host*> hosts;
    for (int i = 0; i < 1000; ++i) hosts.push_back(GameObject::Create("Host")->AddComponent<Host>());
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 100000; ++i) hosts[static_cast<std::size_t>(i % 1000)]->StartCoroutine(WaitFrames());
        state.ResumeTiming();
        for (Host* host : hosts) host->StopAllCoroutines();
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_StopAll1000HostsOf100Routines)->Unit(benchmark::kMillisecond);

}  // namespace
