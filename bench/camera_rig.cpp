// The camera's per-frame update, one benchmark per behaviour (the manager keeps exactly
// one at a time), each in a rig on a farm with a walkable hull: the panning camera drifting
// with momentum against its limits, an approach under way, the camera locked on the farmer,
// and a director shot in its transition (goal: at most 5 µs a frame for each).

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/Game.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "render/CameraBehaviourManager.h"
#include "render/DirectorCameraBehaviour.h"
#include "render/IOwnFarmerPosition.h"
#include "render/PanningCameraBehaviour.h"
#include "world/navigation/NavMeshHelper.h"

namespace {

using namespace tolvan;

class StillFarmer : public IOwnFarmerPosition {
public:
    std::optional<engine::Vector3> Position() const override { return engine::Vector3(1.0f, 0.0f, 2.0f); }
};

struct Rig {
    Rig() : replaced(IOwnFarmerPosition::Installed()) {
        IOwnFarmerPosition::Install(&farmer);
        CameraBehaviourManager::ResetRuntimeCameraValues();
        auto helper = std::make_shared<NavMeshHelper>();
        NavMeshHelper::PerLayer<std::vector<Point>> hulls;
        for (int i = 0; i < 64; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 64.0f;
            hulls[0].emplace_back(30.0f * std::cos(a), 30.0f * std::sin(a));
        }
        helper->ConvexHulls = hulls;
        Game::NavMeshHelper() = helper;
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        engine::Camera* main = object->AddComponent<engine::Camera>();
        engine::Camera* ui = engine::GameObject::Create("UI Camera")->AddComponent<engine::Camera>();
        bundle = CameraBundle(main, ui);
        manager = object->AddComponent<CameraBehaviourManager>();
        manager->Init(bundle);
        player.RunFrames(1);
    }
    ~Rig() {
        bundle.Dispose();
        Game::NavMeshHelper().reset();
        CameraBehaviourManager::ResetRuntimeCameraValues();
        IOwnFarmerPosition::Install(replaced);
    }
    void Frames(benchmark::State& state) {
        BaseCameraBehaviour* behaviour = manager->CurrentBehaviour();
        for (auto _ : state) {
            behaviour->LateUpdate();
            benchmark::ClobberMemory();
        }
    }

    engine::Player player;
    StillFarmer farmer;
    IOwnFarmerPosition* replaced;
    CameraBundle bundle;
    CameraBehaviourManager* manager = nullptr;
};

void Panning(benchmark::State& state) {
    Rig rig;
    // Far out beyond the limits, so the spring, the hull test and the closest point all run.
    rig.manager->FocusOnPosition(engine::Vector3(40.0f, 0.0f, 0.0f));
    rig.Frames(state);
}

void Approach(benchmark::State& state) {
    Rig rig;
    rig.manager->ApproachPosition(engine::Vector3(10.0f, 0.0f, 0.0f), 0.8f, 1.0e6f, true);
    rig.Frames(state);
}

void StickToPlayer(benchmark::State& state) {
    Rig rig;
    rig.manager->TrySwitchCameraMode(CameraMode::StickToPlayer);
    rig.Frames(state);
}

void Director(benchmark::State& state) {
    Rig rig;
    engine::GameObject* subject = engine::GameObject::Create("Subject");
    DirectorModeCameraParameters shot;
    shot.CameraOffset = engine::Vector3(0.0f, 4.0f, -7.0f);
    shot.CameraRotation = engine::Vector3(30.0f, 0.0f, 0.0f);
    shot.CameraSize = 3.0f;
    shot.CameraDuration = 1.0e6f;
    rig.manager->TryEnterDirectorCameraMode(subject, false, {}, nullptr, shot);
    rig.Frames(state);
}

BENCHMARK(Panning);
BENCHMARK(Approach);
BENCHMARK(StickToPlayer);
BENCHMARK(Director);

}  // namespace
