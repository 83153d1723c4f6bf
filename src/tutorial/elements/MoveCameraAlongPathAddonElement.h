#pragma once

// A tutorial step that flies the camera along a path, easing in and out, optionally from
// where it is, over the quest's object and back. While the flight blocks the tutorial,
// every interaction is locked.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/time/Routine.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

struct FrameDelayedAction;

class MoveCameraAlongPathAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    bool IsFinished() const override { return !blockUntilReached || cameraMovementFinished; }
    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    std::vector<engine::Vector3> cameraPath;
    bool startFromCurrentPosition = false;
    int32_t endAtTargetDescId = -1;
    bool returnToStart = false;
    float delayTime = 0.0f;
    float totalTime = 1.0f;
    bool blockUntilReached = true;

private:
    void StartFlight();
    engine::Routine Fly(std::vector<engine::Vector3> path);

    bool cameraMovementFinished = false;
    engine::Vector3 cameraStartPosition;
    float passedTime = 0.0f;
    std::shared_ptr<FrameDelayedAction> delayedAction;
    engine::RoutineHandle flight;
};

}  // namespace tolvan
