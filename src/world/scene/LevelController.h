#pragma once

// The per-scene controller: registers itself on the registry while it lives, owns the
// scene kind's cameras, takes possession of the player's own farmer, turns taps on the
// ground into walks, and walks that farmer to the objects the player uses (MoveFarmerTo).

#include <functional>
#include <optional>
#include <typeindex>
#include <vector>

#include "core/Flag.h"
#include "core/events/LocalEvent.h"
#include "engine/camera/Camera.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "render/CameraBundle.h"
#include "render/DirectorModeCameraParameters.h"

namespace tolvan::engine {
class GameObject;
class Template;
}  // namespace tolvan::engine

namespace tolvan {

class CameraBehaviourManager;
class DirectorCameraBehaviour;
class FarmerMovementBehaviour;
class FarmerView;
class ObjView;

class LevelController : public engine::Component {
public:
    // A ground tap moves the camera only when the walk ends farther than this from its focus.
    static constexpr float CameraFollowDistance = 2.5f;
    static constexpr float NavMeshSearchDistance = 3.0f;
    static constexpr float EqualDistanceThreshold = 0.0625f;

    // Set when a level controller initialises; the scene reset unsets it.
    static Flag& IsInitialized();
    static void RegisterType();

    // Posted when the player starts a new action (a walk or an interaction).
    LocalEvent<> OnNewPlayerActionStarted;
    // Posted by interactions when they end.
    LocalEvent<> OnPlayerInteractionEnd;

    void Awake() override;
    void OnDestroy() override;

    // Builds the scene kind's camera bundle from its camera set-up template (the current
    // scene view's screen set-up) and puts the camera behaviour manager on its main camera.
    // Without a template the scene's own main camera serves (logged).
    void Init();
    void Init(const engine::Template* cameraBundleTemplate);

    // Gives the player control of this farmer: `Game.Me`, `Game.IsMeSet`, the camera's
    // focus, its movement, and the taps of the pointer-input controller.
    void PossessFarmer(FarmerView* farmerView);

    // Walks the own farmer towards the navigation-mesh point nearest to `destination`
    // (within 3 units) until it is within twice the object's radius plus its own; false
    // when there is no such point or no farmer to walk.
    bool MoveFarmerTo(const engine::Vector3& destination, float destinationObjectRadius,
                      engine::Handle<ObjView> destinationView, std::function<void()> onDestinationReached,
                      float keepDistance, bool drawPath);
    bool MoveFarmerTo(const engine::Vector3& destination, engine::Handle<ObjView> destinationView, float keepDistance,
                      bool drawPath, float destinationObjectRadius, std::function<void()> onDestinationReached);

    // The ground point (x, z) under a screen position (render/GroundPlane). A ray at or
    // above the horizon never meets the ground: no point.
    static std::optional<engine::Vector2> ScreenPosToZeroLevelPos(const engine::Camera* cam,
                                                                  const engine::Vector2& ssPos);
    std::optional<engine::Vector2> CameraLookAtPointOnGround() const;
    static std::optional<engine::Vector2> CameraLookAtPointOnGround(const engine::Camera* cam);

    // The close-up of a scene object (the camera's director mode); none when refused.
    DirectorCameraBehaviour* TryEnterDirectorCameraMode(engine::GameObject* otherObject, bool blurMainCam,
                                                        const std::vector<std::type_index>& uiHideExcludes,
                                                        engine::Component* bubbleUiToExclude,
                                                        std::optional<DirectorModeCameraParameters> customParams);
    void LeaveDirectorCameraMode();

    CameraBehaviourManager* CameraManager() const;
    // The camera manager of the current level; null without a level or a camera.
    static CameraBehaviourManager* CurrentCameraManager();

    engine::Handle<engine::Camera> CamMain;
    engine::Handle<engine::Camera> CamUi;
    ::tolvan::CameraBundle CameraBundle;
    engine::Handle<CameraBehaviourManager> cameraBehaviourManager;
    engine::Handle<FarmerMovementBehaviour> farmerMovement;

private:
    void OnGroundTap(const engine::Vector3& point, engine::GameObject* groundObject);
    void BindPointerInput();
};

}  // namespace tolvan
