#pragma once

// The base of everything that opens and closes. Opening activates the element and posts
// OnShow; closing runs the next-window action once (through which the window stack and
// the popup queue learn that the element has gone) and posts OnFullyClosed, which hides
// the element. With an animator and parameter hashes set, the animation drives the close
// through its events (OnTriggerNextWindow, OnCloseAnimationFinished); a fail-safe finishes
// the close after 2 s of real time when they never come (also while the game is paused).
// Without an animator the close completes at once. A click on the exit area (when set)
// closes the element, if the interaction lock allows the exit area.

#include <cstdint>

#include "core/events/LocalEvent.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/EventTrigger.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/IUiElement.h"

namespace tolvan {

class BaseUiElement : public BaseUi, public virtual IUiElement {
public:
    static constexpr float CloseFailSafeSeconds = 2.0f;

    int showParameterBoolNameHash = -1;
    int showParameterTriggerNameHash = -1;
    int closeParameterTriggerNameHash = -1;
    engine::Handle<engine::Animator> animator;
    // A click on it closes the element (set on the template; may be empty).
    engine::Handle<engine::EventTrigger> exitArea;
    bool IgnoreTutorialLock = false;

    LocalEvent<BaseUiElement*> OnShow;
    LocalEvent<BaseUiElement*> OnFullyClosed;
    // Run once per close; others (the window stack, the popup queue) add to it.
    LocalEvent<> OnTriggerNextWindowAction;

    bool IsClosing = false;
    bool IsShown = false;

    BaseUiElement() = default;
    // A copy takes the settings, not the state or the subscriptions of the original.
    BaseUiElement(const BaseUiElement& other);
    BaseUiElement& operator=(const BaseUiElement& other);

    // Registers "Tolvan.BaseUiElement" (once), with its animation events.
    static void RegisterType();

    void Awake() final;
    void OnDestroy() override;

    void Open() override;
    void Close() override;
    LocalEvent<>& GetOnTriggerNextWindowAction() override { return OnTriggerNextWindowAction; }
    void SetOnTriggerNextWindowAction(LocalEvent<> action) override { OnTriggerNextWindowAction = std::move(action); }

    // Animation events.
    virtual void OnShowAnimationFinished();
    virtual void OnTriggerNextWindow();
    virtual void OnCloseAnimationFinished();

    // Draws it above its siblings.
    void BringToFront();
    bool IsOpenByAnimation() const;
    bool IsCloseByAnimation() const;
    void TriggerCloseActionsManually();
    bool IsCloseFailSafeRunning() const { return runningCloseFailSafe.IsRunning(); }

protected:
    // The creation step; a subclass that adds steps of its own calls this one first.
    virtual void OnCreate();
    virtual void OnShowCallback(BaseUiElement* element);
    virtual void OnCloseCallback(BaseUiElement* element);

private:
    void OnExitAreaClicked();
    void StartCloseFailSafe();
    void StopCloseFailSafe();
    void CopySettings(const BaseUiElement& other);

    bool nextWindowTriggerPending = false;
    engine::RoutineHandle runningCloseFailSafe;
};

}  // namespace tolvan
