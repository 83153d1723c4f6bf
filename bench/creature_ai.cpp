// 1,000 creatures with their local AI on a 120 m square, a camera that sees about half of
// them, one frame per iteration; against the same agents roaming without AI (each picking a
// new point when it arrives). The difference is what the AI costs per frame.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/Flag.h"
#include "core/Game.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "creatures/culling/CullingGroupManager.h"
#include "engine/camera/Camera.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "world/navigation/NavMeshHelper.h"
#include "world/scene/LevelController.h"

namespace {

using namespace tolvan;
using engine::Vector3;

// Builds one flat navigation mesh and one camera, then times single frames of a manually clocked
// player with a crowd on that ground. Both benchmarks share the static Meadow, so each destroys
// its own crowd before it returns; otherwise the next one would step those objects as well. Crowds
// are created and warmed up before the timed loop, whose frames are 1/30 s of game time however
// long they really take.
constexpr float Half = 60.0f;
constexpr int Creatures = 1000;
constexpr double FrameSeconds = 1.0 / 30.0;

struct Meadow {
    // Declared before player, whose initializer uses it.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Player player{clock};
    engine::Camera* camera = nullptr;

    Meadow() {
        engine::NavMeshBuildSource ground;
        ground.shape = engine::NavMeshBuildSourceShape::Box;
        ground.size = {2 * Half, 1, 2 * Half};
        // The box is 1 m thick, so a centre at y = -0.5 puts its top at y = 0, the height
        // RandomPoint returns.
        ground.transform = engine::Matrix4x4::Translate({0, -0.5f, 0});
        engine::GameObject* object = engine::GameObject::Create("Meadow");
        // The surface is set up while its object is inactive, so its sources are in place when
        // SetActive(true) follows.
        object->SetActive(false);
        auto* surface = object->AddComponent<engine::NavMeshSurface>();
        surface->collectObjects = engine::CollectObjects::Children;
        surface->SetSources({ground});
        object->SetActive(true);
        Game::IsSceneLoaded().Set();
        // High above, looking straight down, with the meadow's west edge under the left edge of
        // the view: the creatures east of x = 0 are in view, the others are culled.
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->transform()->SetPosition({107, 104, 0});
        eye->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
        camera = eye->AddComponent<engine::Camera>();
    }
    static Vector3 RandomPoint() {
        // The 2 m margin keeps points off the rim: both axes run from -58 to 58 on ground that
        // reaches 60.
        return {engine::Random::Range(-Half + 2, Half - 2), 0, engine::Random::Range(-Half + 2, Half - 2)};
    }
};

Meadow& TheMeadow() {
    static Meadow meadow;
    return meadow;
}

void BM_AgentsWithoutAi(benchmark::State& state) {
    Meadow& meadow = TheMeadow();
    // The library may call this function several times while it looks for an iteration count;
    // reseeding starts each call from the same random sequence.
    engine::Random::InitState(7);
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < Creatures; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Walker");
        object->transform()->SetPosition(Meadow::RandomPoint());
        auto* agent = object->AddComponent<engine::NavMeshAgent>();
        agent->speed = 0.8f;
        agents.push_back(agent);
    }
    // An untimed frame first, so that start-up work it triggers stays out of the measurement.
    meadow.player.RunFrames(1, FrameSeconds);
    for (auto _ : state) {
        for (engine::NavMeshAgent* agent : agents) {
            if (NavMeshHelper::DestinationReached(*agent)) agent->SetDestination(Meadow::RandomPoint());
        }
        meadow.player.RunFrames(1, FrameSeconds);
    }
    for (engine::NavMeshAgent* agent : agents) engine::Object::DestroyImmediate(agent->gameObject());
}
BENCHMARK(BM_AgentsWithoutAi)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_CreaturesWithAi(benchmark::State& state) {
    Meadow& meadow = TheMeadow();
    engine::Random::InitState(7);
    // Assigned anew on each call, before the first creature of that call is created.
    CreatureBehaviour::CullingManager() = CullingGroupManager::CreateInstance(
        CreatureBehaviour::CullingManagerName, meadow.camera, CreatureBehaviour::CullingStartSize,
        CreatureBehaviour::CullingGrowStep);
    LevelController::IsInitialized().Set();
    std::vector<CreatureBehaviour*> creatures;
    CreatureAiOptions options;
    options.CanRoam = true;
    // No animations are involved, so idling is given a fixed length of 2 seconds.
    options.IdleOptions.HasIdleAnims = false;
    options.IdleOptions.CustomIdleAnimLengthInSecs = {true, 2.0f};
    options.WillFleeFromPlayer = true;
    options.FleeOptionsData.HasFleeRunAnim = false;
    for (int i = 0; i < Creatures; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Critter");
        // Inactive until position, agent and options are set, so that activation does not meet
        // default options.
        object->SetActive(false);
        object->transform()->SetPosition(Meadow::RandomPoint());
        object->AddComponent<engine::NavMeshAgent>();
        auto* creature = object->AddComponent<CreatureBehaviour>();
        creature->SetAiOptions(options);
        object->SetActive(true);
        creatures.push_back(creature);
    }
    meadow.player.RunFrames(2, FrameSeconds);
    for (auto _ : state) meadow.player.RunFrames(1, FrameSeconds);
    int active = 0;
    // Sampled once, after the last frame. Any creature whose AI is off counts as culled, so the
    // two counters add up to 1000: 480 active means 520 culled.
    for (const CreatureBehaviour* creature : creatures) active += creature->AiEnabled() ? 1 : 0;
    state.counters["active"] = active;
    state.counters["culled"] = Creatures - active;
    for (CreatureBehaviour* creature : creatures) engine::Object::DestroyImmediate(creature->gameObject());
}
BENCHMARK(BM_CreaturesWithAi)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
