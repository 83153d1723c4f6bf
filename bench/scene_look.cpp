// What the scene's look costs a frame: the depth-normals pass over 5,000 registered
// renderers (culled and drawn one by one) against a camera frame of the same scene without
// it, and the foliage pass of 1,000 plants with the own farmer walking among them against the
// same frame without plants.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "avatars/FarmerView.h"
#include "avatars/records/FarmerDesc.h"
#include "core/Game.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CullingGroup.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Player.h"
#include "render/depth/DepthTextureRenderer.h"
#include "render/depth/RenderThisToDepthTexture.h"
#include "render/foliage/FoliageAnimationManager.h"
#include "render/foliage/FoliageAnimator.h"

namespace {

using namespace tolvan;
using engine::Vector3;

// Gives back a pointer the caller must keep track of: the scenes below either list the cube for
// destruction or hang it under an object that is listed.
engine::GameObject* Cube(const std::string& name, const Vector3& at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetPosition(at);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshLibrary::Get("Cube"));
    object->AddComponent<engine::MeshRenderer>();
    return object;
}

// Builds the scene in the constructor and removes it in the destructor, so each benchmark starts
// from its own. There is no Player here: a frame is only the two calls in Frame.
class DepthScene {
public:
    DepthScene(int renderers, bool depthPass, DepthTextureRenderMode mode) {
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->transform()->SetPosition({0, 40, -60});
        cameraObject->transform()->SetRotation(engine::Quaternion::Euler(35, 0, 0));
        cameraObject->AddComponent<engine::Camera>();
        objects.push_back(cameraObject);
        // depthPass decides both this controller and the component on each cube below. When it is
        // false, mode has no effect.
        if (depthPass) {
            engine::GameObject* controller = engine::GameObject::Create("WaterShaderController");
            controller->AddComponent<DepthTextureRenderer>()->RenderModeInPlayMode = mode;
            objects.push_back(controller);
        }
        for (int i = 0; i < renderers; ++i) {
            // Rows of 100, one unit apart: cube 250 stands at x = 0, z = 2. For 5,000 cubes x runs
            // from -50 to 49 and z from 0 to 49.
            engine::GameObject* object = Cube("Stone", {static_cast<float>(i % 100) - 50.0f, 0.0f, static_cast<float>(i / 100)});
            if (depthPass) object->AddComponent<RenderThisToDepthTexture>();
            objects.push_back(object);
        }
        // Two frames before the timing starts, so that first-frame work stays out of the measured
        // loop.
        Frame();
        Frame();
    }
    ~DepthScene() {
        // Last made goes first: the cubes, then the controller if there is one, and the camera at
        // the end.
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) engine::Object::DestroyImmediate(*it);
        engine::Camera::ClearFrameRecords();
    }
    static void Frame() {
        // Culling is evaluated before the cameras render, so that visibility read while rendering
        // belongs to this frame and not to the one before.
        engine::CullingGroup::EvaluateAll();
        engine::Camera::RenderFrame();
    }
    std::vector<engine::GameObject*> objects;
};

// The baseline: the same camera and cubes, without the controller or the cubes' depth component.
// The mode passed here goes unused.
void BM_CameraFrameWithoutDepthNormals(benchmark::State& state) {
    DepthScene scene(static_cast<int>(state.range(0)), false, DepthTextureRenderMode::DrawCulled);
    for (auto _ : state) DepthScene::Frame();
}
BENCHMARK(BM_CameraFrameWithoutDepthNormals)->Arg(5000);

void BM_CameraFrameWithDepthNormalsCulled(benchmark::State& state) {
    DepthScene scene(static_cast<int>(state.range(0)), true, DepthTextureRenderMode::DrawCulled);
    for (auto _ : state) DepthScene::Frame();
}
BENCHMARK(BM_CameraFrameWithDepthNormalsCulled)->Arg(5000);

// Differs from the culled benchmark in the render mode alone, so the gap between the two is what
// that mode changes.
void BM_CameraFrameWithDepthNormalsUnoptimized(benchmark::State& state) {
    DepthScene scene(static_cast<int>(state.range(0)), true, DepthTextureRenderMode::DrawUnoptimized);
    for (auto _ : state) DepthScene::Frame();
}
BENCHMARK(BM_CameraFrameWithDepthNormalsUnoptimized)->Arg(5000);

class FoliageScene {
public:
    FoliageScene(int plants, bool animated) {
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        // The ground stays inactive until the surface is set to collect children and the plane is
        // its child. Activating it earlier would present a surface without its settings and
        // geometry.
        ground->SetActive(false);
        ground->AddComponent<engine::NavMeshSurface>()->collectObjects = engine::CollectObjects::Children;
        engine::GameObject* plane = Cube("Plane", {0, -0.5f, 0});
        // With a cube of side one, height 1 centred at -0.5 puts the top at y = 0, where plants
        // and farmer stand. The 120 units of width reach past both the plant grid and the farmer's
        // path.
        plane->transform()->SetLocalScale({120, 1, 120});
        plane->transform()->SetParent(ground->transform(), true);
        ground->SetActive(true);
        objects.push_back(ground);
        engine::GameObject* farmer = engine::GameObject::Create("Me");
        me = farmer->AddComponent<FarmerView>();
        auto desc = std::make_shared<FarmerDesc>();
        desc->actorStats.runSpeed = 4.0f;
        me->ObjDesc = desc;
        Game::Me() = engine::Handle<FarmerView>(me);
        objects.push_back(farmer);
        for (int i = 0; i < plants; ++i) {
            engine::GameObject* plant = engine::GameObject::Create("Bush");
            // Rows of 40, two units apart: plant 45 stands at x = -30, z = -23. A thousand plants
            // fill 25 rows, up to z = 23.
            plant->transform()->SetPosition({static_cast<float>(i % 40) * 2.0f - 40.0f, 0.0f, static_cast<float>(i / 40) * 2.0f - 25.0f});
            for (int piece = 0; piece < 3; ++piece) {
                engine::GameObject* leaf = Cube("Leaf", plant->transform()->position() + Vector3(0.3f * piece, 0.2f, 0));
                leaf->transform()->SetLocalScale({0.3f, 0.4f, 0.3f});
                leaf->transform()->SetParent(plant->transform(), true);
            }
            // The leaves are made either way; only the animator depends on the flag.
            if (animated) animators.push_back(plant->AddComponent<FoliageAnimator>());
            objects.push_back(plant);
        }
        player.RunFrames(2);
    }
    ~FoliageScene() {
        // The global handle is cleared before the farmer it refers to is destroyed. The manager
        // goes after the plants, and separately, because it is not in objects. The player, a
        // member, outlives all of this body.
        Game::Me() = {};
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) engine::Object::DestroyImmediate(*it);
        if (FoliageAnimationManager::InstanceExists()) {
            engine::Object::DestroyImmediate(FoliageAnimationManager::Instance()->gameObject());
        }
    }
    // Every plant's pass, as if all were on screen, with the farmer a step further on.
    void Frame() {
        // The farmer moves 0.2 units a frame along z = 0, between the plant rows at -1 and 1. Step
        // 399 is x = 39.8; the next wraps to 0 and puts him back at -40.
        step = (step + 1) % 400;
        me->transform()->SetPosition({static_cast<float>(step) * 0.2f - 40.0f, 0.0f, 0.0f});
        player.RunFrames(1);
        for (const engine::Handle<FoliageAnimator>& animator : animators) {
            // The handle gives null once its animator is gone, so such an entry is passed over.
            // Without animation the list is empty and the frame is just the player's.
            if (FoliageAnimator* live = animator.Get()) live->Pass();
        }
    }

    engine::Player player;
    FarmerView* me = nullptr;
    std::vector<engine::Handle<FoliageAnimator>> animators;
    std::vector<engine::GameObject*> objects;
    int step = 0;
};

// The plants and their leaf cubes are present here too, only without animators, so the difference
// from the next benchmark is the animators' work and not the extra renderers.
void BM_FrameWithoutFoliage(benchmark::State& state) {
    FoliageScene scene(static_cast<int>(state.range(0)), false);
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_FrameWithoutFoliage)->Arg(1000);

void BM_FrameWithFoliage(benchmark::State& state) {
    FoliageScene scene(static_cast<int>(state.range(0)), true);
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_FrameWithFoliage)->Arg(1000);

}  // namespace
