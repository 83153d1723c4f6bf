#pragma once

// One step of a tutorial add-on: a component on the add-on's own object. The add-on
// activates the steps one after another and deactivates all of them together when it ends,
// so a step's effect lasts until the whole tutorial is over.

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class TutorialAddon;

class TutorialAddonElement : public engine::Component {
public:
    static void RegisterType();

    // Whether the add-on may go on to the next step; a step that does not wait is done at once.
    virtual bool IsFinished() const { return true; }
    virtual bool IsActive() const { return isActive; }
    // Overrides call this first: it stores the add-on and marks the step active.
    virtual void OnElementActivated(TutorialAddon& parent);
    // Runs for every step when the add-on ends, also for steps never activated and twice
    // when the server drops the quest: overrides undo their effect, guarded, and call this last.
    virtual void OnElementDeactivated(TutorialAddon& parent);
    // Only steps that can be rewound over implement it; the others refuse.
    virtual void Reset();

    TutorialAddon* Parent() const;

protected:
    void ResetInternal() { isActive = false; }
    void SetIsActive(bool active) { isActive = active; }

    engine::Handle<TutorialAddon> parent;

private:
    bool isActive = false;
};

// A step asked to rewind that cannot.
class TutorialResetNotImplemented : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace tolvan
