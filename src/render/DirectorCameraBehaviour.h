#pragma once

// A close-up of one scene object: the camera eases to a pose stored relative to it, objects
// between camera and subject fade out or are hidden, and the head-up display goes; leaving
// eases back to the saved view and brings everything back. While the shot runs no other
// mode and no zoom is accepted.

#include <optional>
#include <typeindex>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Handle.h"
#include "render/AlphaControl.h"
#include "render/BaseCameraBehaviour.h"
#include "render/TransitionData.h"

namespace tolvan {

class DirectorCameraBehaviour : public BaseCameraBehaviour {
public:
    static constexpr float FadeOutSeconds = 0.5f;
    static constexpr float FadeInSeconds = 0.3f;
    static constexpr float HudBackDelaySeconds = 0.5f;

    ::tolvan::CameraMode CameraMode() const override { return ::tolvan::CameraMode::Director; }
    void Init(std::shared_ptr<const CameraParameters> paras, RuntimeCameraValues* runtimeValues,
              const CameraBundle& cameras) override;
    bool IsInterruptible() const override { return isInterruptable; }
    bool AllowsZooming() const override { return false; }
    void FocusOnPlayer() override;
    void FocusOnPosition(const engine::Vector3& targetPosition) override;
    engine::Vector3 GetCurrentFocusPosition() override;
    bool IsMoving() const override { return runningTransition.has_value(); }

    void StartFocus(engine::GameObject* otherObject, const std::vector<std::type_index>& uiHideExcludes,
                    engine::Component* bubbleUiToExclude);
    void LeaveMode();
    void SetCustomParas(std::optional<DirectorModeCameraParameters> customParams);
    const DirectorModeCameraParameters& DirectorModeParams() const;

    void TriggerCameraTransition(std::function<void()> onDoneAction, const engine::Vector3& startPos,
                                 const engine::Vector3& destinationPos, const engine::Vector3& startRotation,
                                 const engine::Vector3& destinationRotation, float startOrthographicSize,
                                 float finalOrthographicSize, float duration);
    void UpdateTransition();
    void FadeOutObstacles();
    void FadeInObstacles();
    void ReturnToGameView();

    const std::vector<engine::Handle<engine::Renderer>>& DisabledRenderers() const { return disabledRenderers; }
    const std::vector<engine::Handle<AlphaControl>>& TransparentAlphaControls() const {
        return transparentAlphaControls;
    }

    void LateUpdate() override { UpdateTransition(); }

private:
    // Fades or hides one collider's object when it stands between camera and subject.
    void HideObstacle(engine::GameObject& object, const engine::Vector3& cameraPos, float subjectDistanceSq);

    engine::Handle<engine::GameObject> otherObject;
    std::vector<engine::Handle<engine::Renderer>> disabledRenderers;
    std::vector<engine::Handle<AlphaControl>> transparentAlphaControls;
    engine::Vector3 originalCamPos;
    engine::Vector3 originalCamRot;
    float originalCamSize = 0.0f;
    bool isInterruptable = false;
    std::optional<DirectorModeCameraParameters> customParams;
    std::optional<TransitionData> runningTransition;
};

}  // namespace tolvan
