#pragma once

// The camera of the current level, on the main camera's object: owns the rig, keeps exactly
// one camera behaviour (follow the farmer, approach a target, pan, director shot) and switches
// between them, and holds the runtime values all behaviours share. Every other part of the
// game moves the camera through it (FocusOnPosition, ApproachPosition) and silences it
// through BlockUserInput and DisablePanning.

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "render/BaseCameraBehaviour.h"
#include "render/CameraBundle.h"
#include "render/CameraParameters.h"
#include "render/RuntimeCameraValues.h"

namespace tolvan {

namespace engine {
class PointerEventData;
struct RaycastHit;
}  // namespace engine

class DirectorCameraBehaviour;

class CameraBehaviourManager : public engine::Component {
public:
    // Seconds of approach per world unit between the focus and the target.
    static constexpr float ApproachSecondsPerUnit = 0.07f;
    static constexpr int GroundLayer = 9;

    void Init(const CameraBundle& cameraBundle);
    void ResetCameraParameters();
    void SetProjectionMode(CameraProjectionMode mode);
    void SetClippingPlanes(const RuntimeCameraValues& values);

    bool TrySwitchCameraMode(CameraMode mode);
    bool TrySwitchCameraMode(CameraMode mode, BaseCameraBehaviour*& newMode);

    void PanCamera(const engine::PointerEventData* pointerEvent);
    void PanCamera(engine::Vector2 delta);
    engine::Vector2 GetWorldSpaceDelta(const engine::PointerEventData* pointerEvent) const;
    bool GetCameraHit(engine::RaycastHit& hit) const;
    void StopPanning();
    bool IsPanning() const;
    bool IsMoving() const;

    DirectorCameraBehaviour* TryEnterDirectorCameraMode(
        engine::GameObject* otherObject, bool blurMainCam, const std::vector<std::type_index>& uiHideExcludes,
        engine::Component* bubbleUiToExclude, std::optional<DirectorModeCameraParameters> customParas);
    void LeaveDirectorCameraMode();

    void ChangeZoomAndRotation(float zoomDelta, float rotationDelta);
    void ResetZoomlevel();
    void FocusOnPlayer();
    engine::Vector3 GetCurrentFocusPosition() const;
    void FocusOnPosition(const engine::Vector3& targetPosition);
    void ApproachPosition(const engine::Vector3& targetPosition, bool isInterruptible);
    void ApproachPosition(const engine::Vector3& targetPosition, float targetCamZoomLevel, float moveDuration,
                          bool isInterruptible);
    float GetCurrentZoomLevel() const;
    float GetOrthographicSize() const;

    // The current behaviour's mode (Panning before Init).
    ::tolvan::CameraMode CurrentMode() const;
    BaseCameraBehaviour* CurrentBehaviour() const { return currentBehaviour.Get(); }
    // An approach runs and has not arrived yet.
    bool IsApproaching() const;
    const CameraBundle& Cameras() const { return cameras; }
    const CameraParameters& Parameters() const;

    // The process-wide values, made by the first manager that applies parameters.
    static RuntimeCameraValues* SharedRuntimeValues() { return runtimeCameraValues.get(); }
    // Forgets them (tests start each case from a fresh run).
    static void ResetRuntimeCameraValues() { runtimeCameraValues.reset(); }

    bool BlockUserInput = false;
    bool DisablePanning = false;

private:
    BaseCameraBehaviour* AddBehaviour(::tolvan::CameraMode mode);

    CameraBundle cameras;
    std::shared_ptr<const CameraParameters> defaultCameraParameters;
    static inline std::unique_ptr<RuntimeCameraValues> runtimeCameraValues;
    engine::Handle<BaseCameraBehaviour> currentBehaviour;
};

}  // namespace tolvan
