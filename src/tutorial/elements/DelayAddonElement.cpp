/*
 * Locks everything on activation, waits in a coroutine, then unlocks and moves the tutorial on.
 * Finish is the normal way out, while deactivation and Reset stop a wait that is still running.
 */
#include "tutorial/elements/DelayAddonElement.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/elements/ElementHelpers.h"
#include "ui/kernel/LockManager.h"

namespace tolvan {

using namespace tutorial_elements;

void DelayAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<DelayAddonElement>("Tolvan.DelayAddonElement")
            .Base<TutorialAddonElement>()
            .Field("delaySeconds", &DelayAddonElement::delaySeconds)
            .Field("delayFrames", &DelayAddonElement::delayFrames);
        return true;
    }();
    (void)registered;
}

void DelayAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    Locks().LockAll = true;
    isFinished = false;
    if (delaySeconds > 0.0f || delayFrames > 0) {
        waiting = StartCoroutine(Wait());
        // With no delay set, or no running coroutine, control falls through to Finish, so the lock
        // is not left on.
        if (waiting) return;
    }
    Finish();
}

engine::Routine DelayAddonElement::Wait() {
    // Seconds take precedence: with 2 seconds and 5 frames set, only the 2 seconds are waited.
    if (delaySeconds > 0.0f) {
        co_await engine::WaitForSeconds{delaySeconds};
    } else {
        for (int frame = 0; frame < delayFrames; ++frame) co_await engine::NextFrame{};
    }
    Finish();
}

void DelayAddonElement::Finish() {
    // The lock and the flag are settled first, so they are already right when Advance runs.
    Locks().LockAll = false;
    isFinished = true;
    Advance(*this);
}

void DelayAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        waiting.Stop();
        Locks().LockAll = false;
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

void DelayAddonElement::Reset() {
    waiting.Stop();
    isFinished = false;
    ResetInternal();
}

}  // namespace tolvan
