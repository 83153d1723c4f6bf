#pragma once

// A tutorial step that holds everything locked for some seconds of game time or some frames.

#include "engine/time/Routine.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class DelayAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    bool IsFinished() const override { return isFinished; }
    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;
    // Also stops a wait still running, so that a rewound delay cannot finish the step it
    // was rewound to from an old wait.
    void Reset() override;

    float delaySeconds = 0.0f;
    int delayFrames = 0;

private:
    engine::Routine Wait();
    void Finish();

    bool isFinished = false;
    engine::RoutineHandle waiting;
};

}  // namespace tolvan
