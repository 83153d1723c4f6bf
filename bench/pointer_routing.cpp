// The pointer router on a farm of 5,000 colliders: a tap (press and release, two frames)
// routed through the event system's raycasters, the sort of what lies under the finger and
// the release handling, against the same frames without a touch and against the bare
// physics query along the same rays. Each figure is per touch.

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/Game.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/Rng.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "engine/ui/EventSystem.h"
#include "render/PointerInputController.h"
#include "render/TVRaycaster.h"

namespace {

using namespace tolvan;

constexpr int kColliders = 5000;
constexpr int kTouches = 1000;

struct Farm {
    Farm() {
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform()->SetPosition(engine::Vector3(0.0f, 40.0f, -40.0f));
        cameraObject->transform()->SetRotation(engine::Quaternion::Euler(45.0f, 0.0f, 0.0f));
        cameraObject->AddComponent<TVRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(PointerInputController::GroundLayer);
        ground->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(200.0f, 0.1f, 200.0f));
        // Fences, plots and props on a 100 x 50 grid of the farm.
        for (int i = 0; i < kColliders; ++i) {
            engine::GameObject* prop = engine::GameObject::Create("Prop");
            prop->transform()->SetPosition(
                engine::Vector3(-50.0f + static_cast<float>(i % 100), 0.5f, -25.0f + static_cast<float>(i / 100)));
            prop->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(0.6f, 1.0f, 0.6f));
        }
        router = engine::GameObject::Create("Router")->AddComponent<PointerInputController>();
        Game::PointerInputController() = router;
        engine::Rng random(7);
        for (int i = 0; i < kTouches; ++i) {
            touches.emplace_back(random.Range(0.0f, static_cast<float>(camera->pixelWidth())),
                                 random.Range(0.0f, static_cast<float>(camera->pixelHeight())));
        }
        player.RunFrames(1);
    }
    ~Farm() { Game::PointerInputController().Reset(); }

    engine::Player player;
    engine::Camera* camera = nullptr;
    PointerInputController* router = nullptr;
    std::vector<engine::Vector2> touches;
};

void BM_RouteTap(benchmark::State& state) {
    Farm farm;
    std::size_t next = 0;
    for (auto _ : state) {
        const engine::Vector2 at = farm.touches[next++ % farm.touches.size()];
        engine::Input::InjectTap(at);
        farm.player.RunFrames(2);
        benchmark::DoNotOptimize(farm.router->LastRoutedTouch());
    }
    state.SetItemsProcessed(state.iterations());
    engine::Input::Reset();
}
BENCHMARK(BM_RouteTap)->Iterations(kTouches)->Unit(benchmark::kMicrosecond);

// The two frames of a tap without one: what the routing adds is the difference.
void BM_FramesWithoutTouch(benchmark::State& state) {
    Farm farm;
    for (auto _ : state) farm.player.RunFrames(2);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FramesWithoutTouch)->Iterations(kTouches)->Unit(benchmark::kMicrosecond);

// The physics query alone, twice a tap (the press and the release each look once).
void BM_BarePhysicsQuery(benchmark::State& state) {
    Farm farm;
    std::vector<engine::RaycastHit> hits(TVRaycaster::MaxHits);
    std::size_t next = 0;
    for (auto _ : state) {
        const engine::Vector2 at = farm.touches[next++ % farm.touches.size()];
        const engine::Ray ray = farm.camera->ScreenPointToRay(engine::Vector3(at.x, at.y, 0.0f));
        for (int look = 0; look < 2; ++look) {
            benchmark::DoNotOptimize(
                engine::Physics::RaycastNonAlloc(ray, std::span<engine::RaycastHit>(hits), farm.camera->farClipPlane()));
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BarePhysicsQuery)->Iterations(kTouches)->Unit(benchmark::kMicrosecond);

}  // namespace
