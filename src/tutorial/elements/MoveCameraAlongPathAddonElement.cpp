/*
 * Builds a list of points and moves the camera focus along it over a set time. Activation takes
 * the interaction lock and waits a frame, StartFlight gathers the points, and the Fly coroutine
 * moves the camera, then releases the lock and advances the tutorial if the step blocks.
 * Deactivation can cut in at any of these stages and undoes what was taken.
 */
#include "tutorial/elements/MoveCameraAlongPathAddonElement.h"

#include <cmath>
#include <numbers>

#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "render/CameraBehaviourManager.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/Vector3Lerper.h"
#include "tutorial/views/FindViewHelper.h"
#include "ui/kernel/LockManager.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjView.h"

namespace tolvan {

using namespace tutorial_elements;

void MoveCameraAlongPathAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = MoveCameraAlongPathAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.MoveCameraAlongPathAddonElement")
            .Base<TutorialAddonElement>()
            .Field("cameraPath", &E::cameraPath)
            .Field("startFromCurrentPosition", &E::startFromCurrentPosition)
            .Field("endAtTargetDescId", &E::endAtTargetDescId)
            .Field("returnToStart", &E::returnToStart)
            .Field("delayTime", &E::delayTime)
            .Field("totalTime", &E::totalTime)
            .Field("blockUntilReached", &E::blockUntilReached);
        return true;
    }();
    (void)registered;
}

void MoveCameraAlongPathAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // Locked here rather than in StartFlight, so the player cannot act during the frame in
    // between.
    if (blockUntilReached) Locks().LockAll = true;
    cameraMovementFinished = false;
    delayedAction = AfterFrames(*this, 1, [this] {
        delayedAction.reset();
        StartFlight();
    });
}

// Points are added in flight order. With both startFromCurrentPosition and returnToStart set and
// two points A and B in cameraPath, the path is start, A, B, start. A target without a view is
// logged and left out, and the flight goes on with the rest.
void MoveCameraAlongPathAddonElement::StartFlight() {
    CameraBehaviourManager* camera = LevelController::CurrentCameraManager();
    cameraStartPosition = camera != nullptr ? camera->GetCurrentFocusPosition() : engine::Vector3();
    std::vector<engine::Vector3> path;
    if (startFromCurrentPosition) path.push_back(cameraStartPosition);
    path.insert(path.end(), cameraPath.begin(), cameraPath.end());
    if (endAtTargetDescId >= 0) {
        const TutorialAddon* addon = Parent();
        const ObjView* view = FindViewHelper::FindClosestView(
            false, endAtTargetDescId, addon != nullptr ? addon->GetQuestDesc().get() : nullptr, {}, false);
        if (view != nullptr) path.push_back(view->Position());
        else engine::Debug::LogError("MoveCameraAlongAddonElement tryed to focus on a NULL closest view", this);
    }
    if (returnToStart) path.push_back(cameraStartPosition);
    flight = StartCoroutine(Fly(std::move(path)));
}

// The path is taken by value so that it lives in the coroutine across its waits. The camera
// manager is looked up again after each wait, because the level can change or vanish meanwhile.
engine::Routine MoveCameraAlongPathAddonElement::Fly(std::vector<engine::Vector3> path) {
    const Vector3Lerper lerper(path);
    CameraBehaviourManager* camera = LevelController::CurrentCameraManager();
    const bool blockedBefore = camera != nullptr && camera->BlockUserInput;
    if (camera != nullptr) camera->BlockUserInput = true;
    if (delayTime > 0.0f) co_await engine::WaitForSeconds{delayTime};
    for (passedTime = 0.0f; passedTime <= totalTime; passedTime += engine::Time::deltaTime()) {
        // Half a cosine wave, slow at both ends. With totalTime 1, a passedTime of 0.25 gives
        // about 0.15, 0.5 gives 0.5 and 1 gives 1.
        const float eased = 0.5f * (1.0f - std::cos(std::numbers::pi_v<float> * passedTime / totalTime));
        if ((camera = LevelController::CurrentCameraManager())) camera->FocusOnPosition(lerper.GetPoint(eased));
        co_await engine::NextFrame{};
    }
    if ((camera = LevelController::CurrentCameraManager())) {
        // The loop seldom lands exactly on totalTime: with frames of 0.4 and a totalTime of 1 its
        // last step is at 0.8, about 0.9 of the way. This call puts the camera on the end point.
        camera->FocusOnPosition(lerper.GetPoint(1.0f));
        camera->BlockUserInput = blockedBefore;
    }
    // Set before Advance, so that IsFinished() already answers true when the tutorial moves on.
    cameraMovementFinished = true;
    if (blockUntilReached) {
        Locks().LockAll = false;
        Advance(*this);
    }
}

void MoveCameraAlongPathAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // A stopped flight never reaches its closing lines, so the camera input and the lock are
    // released here.
    if (IsActive()) {
        if (CameraBehaviourManager* camera = LevelController::CurrentCameraManager()) camera->BlockUserInput = false;
        if (blockUntilReached) Locks().LockAll = false;
        Cancel(delayedAction);
        flight.Stop();
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
