/*
 * Moves the cameras along a timed transition and tracks what was hidden to clear the view. Init
 * saves the view to return to, StartFocus begins the shot, and LeaveMode undoes it, so they belong
 * in that order. Both directions store a TransitionData that LateUpdate advances through
 * UpdateTransition until its end time. FadeOutObstacles fills two handle lists, one of
 * switched-off renderers and one of faded alpha controls, and FadeInObstacles restores from them
 * and empties them.
 */
#include "render/DirectorCameraBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/TweenManager.h"
#include "engine/app/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "render/ApproachTargetCameraBehaviour.h"
#include "render/ICameraRigContext.h"

namespace tolvan {

namespace {

constexpr int kGroundLayer = 9;
constexpr int kIgnoreRaycastLayer = 2;
constexpr float kMinObstacleHeight = 1.0f;
constexpr float kBoxHalfWidth = 1.25f;
constexpr float kOpaqueEnough = 0.99f;

ICameraRigContext* Context() { return ICameraRigContext::Reach("DirectorCameraBehaviour"); }

// Each angle the short way round: a shot from 350 to 10 degrees turns through 0, not 180.
engine::Vector3 LerpEuler(const engine::Vector3& from, const engine::Vector3& to, float t) {
    return engine::Vector3(engine::Mathf::LerpAngle(from.x, to.x, t), engine::Mathf::LerpAngle(from.y, to.y, t),
                           engine::Mathf::LerpAngle(from.z, to.z, t));
}

}  // namespace

void DirectorCameraBehaviour::Init(std::shared_ptr<const CameraParameters> paras_, RuntimeCameraValues* runtimeValues,
                                   const CameraBundle& cameras_) {
    // The base goes first because the lines below read the inherited cameras, not the argument.
    BaseCameraBehaviour::Init(std::move(paras_), runtimeValues, cameras_);
    // The return view is taken here and not in StartFocus, so camera moves made between the two
    // calls are not part of it.
    originalCamPos = cameras.Position();
    originalCamRot = cameras.Rotation().eulerAngles();
    originalCamSize = cameras.GetMainCameraSize();
}

void DirectorCameraBehaviour::FocusOnPlayer() {
    engine::Debug::LogError("FocusOnPlayer() not implemented for DirectorCameraBehaviour");
}

void DirectorCameraBehaviour::FocusOnPosition(const engine::Vector3&) {
    engine::Debug::LogError("FocusOnPosition() not implemented for DirectorCameraBehaviour");
}

// CameraSummary::Describe asks for a focus point only in the panning and approach modes, so it
// does not end up here.
engine::Vector3 DirectorCameraBehaviour::GetCurrentFocusPosition() {
    engine::Debug::LogError("GetCurrentFocusPosition() not implemented for DirectorCameraBehaviour");
    return engine::Vector3::zero;
}

// An empty optional goes back to the building parameters. The return flight reads its duration
// when it starts, so a change made during the shot also affects the way back.
void DirectorCameraBehaviour::SetCustomParas(std::optional<DirectorModeCameraParameters> customParams_) {
    customParams = std::move(customParams_);
}

// The reference points into customParams or the shared parameters, so it must not be kept across a
// call to SetCustomParas.
const DirectorModeCameraParameters& DirectorCameraBehaviour::DirectorModeParams() const {
    return customParams ? *customParams : paras->BuildingInteractionParameters;
}

void DirectorCameraBehaviour::StartFocus(engine::GameObject* subject, const std::vector<std::type_index>& uiHideExcludes,
                                         engine::Component* bubbleUiToExclude) {
    isInterruptable = false;
    otherObject = subject;
    const DirectorModeCameraParameters& shot = DirectorModeParams();
    // Without a subject the shot is placed relative to the camera's current position, and
    // FadeOutObstacles does nothing.
    const engine::Vector3 subjectPos = subject != nullptr ? subject->transform()->position() : cameras.Position();
    // Starting from the current pose lets a new shot take over in the middle of a move without a
    // jump.
    TriggerCameraTransition({}, cameras.Position(), shot.CameraPosition(subjectPos), cameras.Rotation().eulerAngles(),
                            shot.CameraRotation, cameras.GetMainCameraSize(), shot.CameraSize, shot.CameraDuration);
    FadeOutObstacles();
    if (ICameraRigContext* context = Context()) context->ToggleHud(false, uiHideExcludes, bubbleUiToExclude);
}

void DirectorCameraBehaviour::LeaveMode() {
    FadeInObstacles();
    ReturnToGameView();
    // The tween's step is empty; it serves only as a timer that brings the display back after half
    // a second. The completion callback captures nothing and looks up the context again when it
    // runs.
    engine::TweenManager::Custom(gameObject(), HudBackDelaySeconds, [](float) {}).SetOnComplete([] {
        if (ICameraRigContext* context = Context()) context->ToggleHud(true, {}, nullptr);
    });
}

void DirectorCameraBehaviour::ReturnToGameView() {
    // Other modes may take over as soon as the way back begins, not only once it has ended.
    isInterruptable = true;
    TriggerCameraTransition({}, cameras.Position(), originalCamPos, cameras.Rotation().eulerAngles(), originalCamRot,
                            cameras.GetMainCameraSize(), originalCamSize, DirectorModeParams().CameraDuration);
}

void DirectorCameraBehaviour::TriggerCameraTransition(std::function<void()> onDoneAction,
                                                      const engine::Vector3& startPos,
                                                      const engine::Vector3& destinationPos,
                                                      const engine::Vector3& startRotation,
                                                      const engine::Vector3& destinationRotation,
                                                      float startOrthographicSize, float finalOrthographicSize,
                                                      float duration) {
    const float now = engine::Time::realtimeSinceStartup();
    // The values are matched to the members of TransitionData by position, so their order matters.
    // Storing a new transition drops an unfinished one, and that one's completion action is not
    // called.
    runningTransition = TransitionData{now,           now + duration,        startPos,
                                       destinationPos, startRotation,         destinationRotation,
                                       startOrthographicSize, finalOrthographicSize, std::move(onDoneAction),
                                       true};
}

void DirectorCameraBehaviour::UpdateTransition() {
    if (!runningTransition) return;
    const float now = engine::Time::realtimeSinceStartup();
    TransitionData& t = *runningTransition;
    if (now < t.TransitionStart) return;
    const float span = t.TransitionEnd - t.TransitionStart;
    // A transition of no length arrives at once instead of dividing by nothing.
    const float e = ApproachTargetCameraBehaviour::Ease(span > 0.0f ? (now - t.TransitionStart) / span : 1.0f);
    cameras.SetOrthographicSize(engine::Mathf::Lerp(t.StartOrthographicSize, t.FinalOrthographicSize, e));
    cameras.SetPosition(engine::Vector3::Lerp(t.StartPos, t.DestinationPos, e));
    cameras.SetRotation(engine::Quaternion::Euler(LerpEuler(t.StartRotation, t.DestinationRotation, e)));
    if (now < t.TransitionEnd) return;
    t.TransitionRunning = false;
    // The action is moved out and the transition cleared before the call, because the action may
    // start a new transition, which a later reset would wipe out. After the reset, t no longer
    // refers to a live object.
    std::function<void()> done = std::move(t.OnDoneAction);
    runningTransition.reset();
    if (done) done();
}

void DirectorCameraBehaviour::FadeOutObstacles() {
    engine::GameObject* subject = otherObject.Get();
    if (subject == nullptr) return;
    const DirectorModeCameraParameters& shot = DirectorModeParams();
    const engine::Vector3 s = subject->transform()->position();
    // Obstacles are looked for from the shot's final camera position, not from where the camera is
    // now.
    const engine::Vector3 c = shot.CameraPosition(s);
    // These are half sizes: with the camera 10 units from the subject, the box is 2.5 wide, 2.5
    // high and 10 deep, centred halfway between them.
    const engine::Vector3 halfExtents(kBoxHalfWidth, kBoxHalfWidth, engine::Vector3::Distance(s, c) * 0.5f);
    // Layer numbers are bit positions: 1 << 9 is 512 and 1 << 2 is 4, so inverting 516 searches
    // all layers but those two.
    const int mask = ~((1 << kGroundLayer) | (1 << kIgnoreRaycastLayer));
    const std::vector<engine::Collider*> found =
        engine::Physics::OverlapBox(c + (s - c) / 2.0f, halfExtents, engine::Quaternion::Euler(shot.CameraRotation), mask);
    const float subjectDistanceSq = engine::Vector3(s - c).sqrMagnitude();
    for (engine::Collider* collider : found) {
        // Low things such as a 0.5 high collider stay visible; a height of exactly 1 counts as an
        // obstacle.
        if (collider == nullptr || collider->bounds().size().y < kMinObstacleHeight) continue;
        engine::GameObject* object = collider->gameObject();
        if (object == subject) continue;
        HideObstacle(*object, c, subjectDistanceSq);
    }
}

void DirectorCameraBehaviour::HideObstacle(engine::GameObject& object, const engine::Vector3& cameraPos,
                                           float subjectDistanceSq) {
    // Squared distances spare the square root: for a subject 10 away the limit is 100, so an
    // object 12 away, at 144, lies behind it and stays.
    if (engine::Vector3(object.transform()->position() - cameraPos).sqrMagnitude() > subjectDistanceSq) return;
    const ICameraRigContext* context = ICameraRigContext::Installed();
    const ICameraRigContext::ObstacleView view =
        context != nullptr ? context->ViewOn(object) : ICameraRigContext::ObstacleView::None;
    if (view == ICameraRigContext::ObstacleView::Character) return;
    AlphaControl* control = object.GetComponentInChildren<AlphaControl>();
    // A building without an alpha control gets one so that it can fade; other objects without one
    // have their renderers switched off below.
    if (control == nullptr && view == ICameraRigContext::ObstacleView::Building)
        control = object.AddComponent<AlphaControl>();
    // A control at 0.99 or less is not faded again but falls through to the renderers.
    if (control != nullptr && control->Alpha() > kOpaqueEnough) {
        // The tween outlives this call, so it holds a handle and checks it at each step in case
        // the object is destroyed meanwhile.
        const engine::Handle<AlphaControl> faded(control);
        engine::TweenManager::Value(gameObject(), 1.0f, 0.0f, FadeOutSeconds, [faded](float v) {
            if (AlphaControl* alive = faded.Get()) alive->AlphaScripted = v;
        });
        transparentAlphaControls.push_back(faded);
        return;
    }
    for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>()) {
        renderer->SetEnabled(false);
        // Recorded so that FadeInObstacles switches on just the renderers that were handled here.
        disabledRenderers.emplace_back(renderer);
    }
}

void DirectorCameraBehaviour::FadeInObstacles() {
    for (const engine::Handle<engine::Renderer>& handle : disabledRenderers) {
        // Renderers come back at once, while the alpha controls below take 0.3 s.
        if (engine::Renderer* renderer = handle.Get()) renderer->SetEnabled(true);
    }
    for (const engine::Handle<AlphaControl>& handle : transparentAlphaControls) {
        AlphaControl* control = handle.Get();
        if (control == nullptr) continue;
        // The tween keeps its own copy of the handle, so clearing the list below does not disturb
        // a running fade.
        engine::TweenManager::Value(control->gameObject(), 0.0f, 1.0f, FadeInSeconds, [handle](float v) {
            if (AlphaControl* alive = handle.Get()) alive->AlphaScripted = v;
        });
    }
    // A second shot by the same behaviour starts from what it hides itself.
    disabledRenderers.clear();
    transparentAlphaControls.clear();
}

}  // namespace tolvan
