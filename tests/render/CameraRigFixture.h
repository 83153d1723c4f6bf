#pragma once

// A camera rig as a level sets it up: a main and a UI camera, the behaviour manager on the
// main camera's object, a farmer the camera knows the position of, and a level context that
// records what the rig asks of the windows. Each case starts from fresh process-wide camera
// values and leaves none behind.

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "engine/animation/TweenManager.h"
#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "render/CameraBehaviourManager.h"
#include "render/CameraController.h"
#include "render/ICameraRigContext.h"
#include "render/IOwnFarmerPosition.h"
#include "support/LogCapture.h"
#include "support/ScopedPort.h"

namespace tolvan::testing {

class FakeFarmer : public IOwnFarmerPosition {
public:
    std::optional<engine::Vector3> Position() const override { return position; }
    std::optional<engine::Vector3> position = engine::Vector3::zero;
};

class FakeRigContext : public ICameraRigContext {
public:
    std::shared_ptr<const CameraParameters> SceneCameraParameters() const override { return scene; }
    std::shared_ptr<const CameraParameters> AdventureCameraParameters() const override { return adventure; }
    void ToggleHud(bool enable, const std::vector<std::type_index>&, engine::Component*) override {
        hudToggles.push_back(enable);
    }
    ObstacleView ViewOn(engine::GameObject& object) const override {
        if (object.name().rfind("Farmer", 0) == 0) return ObstacleView::Character;
        if (object.name().rfind("Building", 0) == 0) return ObstacleView::Building;
        return ObstacleView::None;
    }
    bool IsOwnFarmerMoving() const override { return farmerMoving; }

    std::shared_ptr<const CameraParameters> scene;
    std::shared_ptr<const CameraParameters> adventure;
    std::vector<bool> hudToggles;
    bool farmerMoving = false;
};

class CameraRigTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        CameraBehaviourManager::ResetRuntimeCameraValues();
        engine::Input::Reset();
        engine::TweenManager::Reset();
        engine::Screen::Reset();
    }
    void TearDown() override {
        bundle.Dispose();
        CameraBehaviourManager::ResetRuntimeCameraValues();
        engine::Input::Reset();
        engine::TweenManager::Reset();
        engine::Screen::Reset();
    }

    // The rig, with `paras` as the scene's camera asset (the defaults of a new one if none).
    void MakeRig(std::shared_ptr<const CameraParameters> paras = nullptr) {
        context.scene = std::move(paras);
        engine::GameObject* mainObject = engine::GameObject::Create("Main Camera");
        mainObject->SetTag("MainCamera");
        engine::Camera* main = mainObject->AddComponent<engine::Camera>();
        mainObject->transform()->SetPosition(engine::Vector3(0.0f, 20.0f, -20.0f));
        mainObject->transform()->SetRotation(engine::Quaternion::Euler(45.0f, 0.0f, 0.0f));
        engine::Camera* ui = engine::GameObject::Create("UI Camera")->AddComponent<engine::Camera>();
        bundle = CameraBundle(main, ui);
        manager = mainObject->AddComponent<CameraBehaviourManager>();
        manager->Init(bundle);
    }
    // The camera controller and an event system, so that touches reach the camera.
    void MakeController() {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        controller = engine::GameObject::Create("Scene")->AddComponent<CameraController>();
        controller->SetCameraBehaviourManager(manager);
    }

    RuntimeCameraValues& Values() { return *CameraBehaviourManager::SharedRuntimeValues(); }
    engine::Camera& Main() { return *bundle.MainCamera(); }
    engine::Vector3 Focus() { return manager->GetCurrentFocusPosition(); }
    float Now() { return engine::Time::realtimeSinceStartup(); }

    engine::Player player;
    LogCapture log;
    FakeFarmer farmer;
    FakeRigContext context;
    ScopedPort<IOwnFarmerPosition> farmerPort{&farmer};
    ScopedPort<ICameraRigContext> contextPort{&context};
    CameraBundle bundle;
    CameraBehaviourManager* manager = nullptr;
    CameraController* controller = nullptr;
};

}  // namespace tolvan::testing
