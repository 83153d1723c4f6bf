/*
 * Ties a scene's cameras, the player's farmer and pointer input together for as long as the level
 * lives. Awake publishes the controller on Game, Init sets up the cameras, and PossessFarmer then
 * starts the farmer's movement and binds the taps. Init belongs before PossessFarmer, which hands
 * the main camera to the movement and focuses the camera manager. Ground taps and MoveFarmerTo
 * both end in the possession port's Walk, while camera queries are passed on to the camera manager
 * or GroundPlane.
 */
#include "world/scene/LevelController.h"

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/CameraBehaviourManager.h"
#include "render/CameraBundleLinker.h"
#include "render/GroundPlane.h"
#include "render/IInteractiveGround.h"
#include "render/PointerInputController.h"
#include "render/TVRaycaster.h"
#include "world/navigation/NavMeshHelper.h"
#include "world/views/IFarmerPossession.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

// Looked up at each use instead of being stored; the result can be null, and each caller here
// checks for that.
IFarmerPossession* Farmers() { return IFarmerPossession::Reach("LevelController"); }

}  // namespace

Flag& LevelController::IsInitialized() {
    // Shared by all controllers and created on first call, so the flag outlives any single level.
    static Flag flag;
    return flag;
}

void LevelController::RegisterType() {
    engine::TypeRegistry::Register<LevelController>("Tolvan.LevelController").Base<engine::Component>();
}

void LevelController::Awake() {
    if (Game::LevelController()) {
        engine::Debug::LogError("Multiple Level controllers detected.");
    }
    // The newest controller wins even after the error above, which is why OnDestroy compares the
    // registered one with itself.
    Game::LevelController() = this;
}

CameraBehaviourManager* LevelController::CameraManager() const { return cameraBehaviourManager.Get(); }

CameraBehaviourManager* LevelController::CurrentCameraManager() {
    const LevelController* level = Game::LevelController().Get();
    return level != nullptr ? level->CameraManager() : nullptr;
}

void LevelController::Init() {
    const SceneView* scene = Game::GameLevel().Get();
    // A missing scene view becomes a null template, so it ends in the same fallback as a scene
    // without a camera set-up.
    Init(scene != nullptr ? scene->CameraBundleTemplate() : nullptr);
}

void LevelController::Init(const engine::Template* cameraBundleTemplate) {
    engine::Camera* main = nullptr;
    engine::Camera* ui = nullptr;
    if (cameraBundleTemplate != nullptr && !cameraBundleTemplate->empty()) {
        engine::GameObject* rig = cameraBundleTemplate->Instantiate();
        if (const auto* linker = rig->GetComponent<CameraBundleLinker>()) {
            main = linker->MainCamera.Get();
            ui = linker->UiCamera.Get();
        }
        if (main == nullptr) {
            engine::Debug::LogError("LevelController: the camera set-up '" + cameraBundleTemplate->name() +
                                    "' names no main camera");
        }
    } else {
        engine::Debug::LogWarning("LevelController: the scene has no camera set-up; its own main camera serves");
    }
    // Covers both a missing template and a rig that names no main camera. The result may still be
    // null; the level then runs without a camera manager, and the users of that handle check for
    // it.
    if (main == nullptr) main = engine::Camera::main();
    CamMain = main;
    CamUi = ui;
    CameraBundle = ::tolvan::CameraBundle(main, ui);
    if (main != nullptr) {
        // Taps on world objects reach their views through the event system, which sees the
        // world through the main camera's raycaster.
        main->gameObject()->GetOrAddComponent<TVRaycaster>();
        auto* manager = main->gameObject()->GetOrAddComponent<CameraBehaviourManager>();
        manager->Init(CameraBundle);
        cameraBehaviourManager = manager;
    }
    // Set last, so whoever sees the flag finds the camera fields already filled in. It is set even
    // when no camera was found.
    IsInitialized().Set();
}

void LevelController::OnDestroy() {
    // The scene's own camera is the scene's; only a camera of the bundle's rig goes with us.
    if (engine::Camera* main = CamMain.Get(); main != nullptr && CameraBundle.UiCamera() != nullptr) {
        engine::Object::Destroy(main->gameObject());
    }
    CameraBundle.Dispose();
    // A controller that a later one has replaced must not unregister its successor or unset the
    // flag that now belongs to it.
    if (Game::LevelController().Get() == this) {
        IsInitialized().Unset();
        Game::LevelController().Reset();
    }
}

void LevelController::PossessFarmer(FarmerView* farmerView) {
    if (farmerView == nullptr) return;
    IFarmerPossession* farmers = Farmers();
    if (farmers == nullptr) return;
    farmers->Possess(*farmerView);
    if (CameraBehaviourManager* camera = cameraBehaviourManager.Get()) camera->FocusOnPlayer();
    // Must come before BindPointerInput, which copies this handle into the tap callback; bound
    // earlier, the callback would keep the previous movement.
    farmerMovement = farmers->StartMovement(*farmerView, CamMain.Get());
    BindPointerInput();
}

void LevelController::BindPointerInput() {
    PointerInputController* input = Game::PointerInputController().Get();
    if (input == nullptr) return;
    const engine::Handle<FarmerMovementBehaviour> movement = farmerMovement;
    // Captures the movement by value, so taps stay with this farmer until the next PossessFarmer
    // assigns new callbacks.
    input->OnVoidClick = [movement](const engine::Vector3& position) {
        if (IFarmerPossession* farmers = Farmers()) farmers->TapUnreachable(movement, position);
    };
    // A handle instead of a raw this: the input controller may still hold the callback after the
    // level is destroyed, and the tap then does nothing.
    const engine::Handle<LevelController> self(this);
    input->OnTerrainClick = [self](const engine::Vector3& position, engine::GameObject* ground) {
        if (LevelController* level = self.Get()) level->OnGroundTap(position, ground);
    };
}

void LevelController::OnGroundTap(const engine::Vector3& point, engine::GameObject* groundObject) {
    if (!farmerMovement.Exists()) return;
    IFarmerPossession* farmers = Farmers();
    if (farmers == nullptr) return;
    std::function<void()> onReached;
    if (groundObject != nullptr) {
        if (groundObject->GetComponent<IInteractiveGround>() != nullptr) {
            const engine::Handle<engine::GameObject> ground(groundObject);
            // Runs when the walk arrives, which can be much later, so the ground object and its
            // component are looked up again instead of being kept as pointers.
            onReached = [ground] {
                if (engine::GameObject* reached = ground.Get()) {
                    if (auto* interactive = reached->GetComponent<IInteractiveGround>()) interactive->OnReached();
                }
            };
        }
    }
    // A refused walk ends the tap here: no action is posted and the camera stays where it is.
    if (!farmers->Walk(farmerMovement, point, 1.0f, {}, std::move(onReached), 0.0f, true, EqualDistanceThreshold))
        return;
    OnNewPlayerActionStarted.Post();
    CameraBehaviourManager* camera = cameraBehaviourManager.Get();
    // Asked only after Walk has accepted, so that it reflects the new walk and not the one before.
    const std::optional<engine::Vector3> target = farmers->WalkTarget(farmerMovement);
    if (camera == nullptr || !target) return;
    const float distance = engine::Vector3::Distance(camera->GetCurrentFocusPosition(), *target);
    // At exactly 2.5 units the camera still stays put.
    if (distance <= CameraFollowDistance) return;
    // The camera glides to the ground under the walk's end, not to the navigation surface
    // a little above it.
    const engine::Vector3 onGround(target->x, 0.0f, target->z);
    // Distance over speed is the time the farmer would need for that stretch: 6 units at speed 3
    // gives 2. The glide thus keeps pace with the walk, and the zoom level is passed back
    // unchanged.
    camera->ApproachPosition(onGround, camera->GetCurrentZoomLevel(), distance / farmers->OwnWalkSpeed(), true);
}

bool LevelController::MoveFarmerTo(const engine::Vector3& destination, float destinationObjectRadius,
                                   engine::Handle<ObjView> destinationView, std::function<void()> onDestinationReached,
                                   float keepDistance, bool drawPath) {
    // Only warns; the walk is still attempted with the radius as given.
    if (destinationObjectRadius <= 0.0f && onDestinationReached) {
        engine::Debug::LogWarning(
            "MoveFarmerTo: Given destinationObjectRadius is <=0. Interaction will probably fail.");
    }
    engine::Vector3 onMesh;
    if (!NavMeshHelper::SampleNearestPoint(destination, NavMeshSearchDistance, onMesh)) return false;
    IFarmerPossession* farmers = farmerMovement.Exists() ? Farmers() : nullptr;
    const std::optional<float> ownRadius = farmers != nullptr ? farmers->OwnRadius() : std::nullopt;
    // One test for three cases: no movement to steer, no possession port, or a port that reports
    // no radius.
    if (!ownRadius) return false;
    // The reach grows with the object: radius 0.5 and an own radius of 0.3 give 0.5 + 0.5 + 0.3 =
    // 1.3.
    farmers->Walk(farmerMovement, onMesh, destinationObjectRadius + destinationObjectRadius + *ownRadius,
                  std::move(destinationView), std::move(onDestinationReached), keepDistance, drawPath,
                  EqualDistanceThreshold);
    // Means the walk was requested; the result of Walk itself is not consulted here.
    return true;
}

// The same walk with the arguments in another order; the type of the second argument selects the
// overload.
bool LevelController::MoveFarmerTo(const engine::Vector3& destination, engine::Handle<ObjView> destinationView,
                                   float keepDistance, bool drawPath, float destinationObjectRadius,
                                   std::function<void()> onDestinationReached) {
    return MoveFarmerTo(destination, destinationObjectRadius, std::move(destinationView),
                        std::move(onDestinationReached), keepDistance, drawPath);
}

DirectorCameraBehaviour* LevelController::TryEnterDirectorCameraMode(
    engine::GameObject* otherObject, bool blurMainCam, const std::vector<std::type_index>& uiHideExcludes,
    engine::Component* bubbleUiToExclude, std::optional<DirectorModeCameraParameters> customParams) {
    CameraBehaviourManager* camera = cameraBehaviourManager.Get();
    if (camera == nullptr) return nullptr;
    return camera->TryEnterDirectorCameraMode(otherObject, blurMainCam, uiHideExcludes, bubbleUiToExclude,
                                              std::move(customParams));
}

void LevelController::LeaveDirectorCameraMode() {
    if (CameraBehaviourManager* camera = cameraBehaviourManager.Get()) camera->LeaveDirectorCameraMode();
}

std::optional<engine::Vector2> LevelController::ScreenPosToZeroLevelPos(const engine::Camera* cam,
                                                                        const engine::Vector2& ssPos) {
    return GroundPlane::ScreenPosToZeroLevelPos(cam, ssPos);
}

std::optional<engine::Vector2> LevelController::CameraLookAtPointOnGround() const {
    // Before Init, or once the camera is gone, the handle yields null and that is passed on.
    return CameraLookAtPointOnGround(CamMain.Get());
}

std::optional<engine::Vector2> LevelController::CameraLookAtPointOnGround(const engine::Camera* cam) {
    return GroundPlane::CameraLookAtPointOnGround(cam);
}

}  // namespace tolvan
