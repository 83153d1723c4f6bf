/*
 * Carries a UI element through opening and closing, with or without an animator. Open and Close
 * set the state and start the animation; the close then ends through animation events, at once if
 * there is no animation, or through a timer. Two events report the close: one lets the next window
 * start, the other says the element is gone. The flag nextWindowTriggerPending links these paths,
 * so that the timer can tell whether the first is still owed. The shown state changes only in the
 * callbacks that OnCreate subscribes.
 */
#include "ui/kernel/BaseUiElement.h"

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/LockManager.h"

namespace tolvan {

BaseUiElement::BaseUiElement(const BaseUiElement& other) : BaseUi(other) { CopySettings(other); }

BaseUiElement& BaseUiElement::operator=(const BaseUiElement& other) {
    if (this != &other) {
        BaseUi::operator=(other);
        CopySettings(other);
    }
    return *this;
}

// Copies the configured values only. Subscriptions, the running timer and the open or closing
// state stay with the original, so a copy starts its own life cycle.
void BaseUiElement::CopySettings(const BaseUiElement& other) {
    showParameterBoolNameHash = other.showParameterBoolNameHash;
    showParameterTriggerNameHash = other.showParameterTriggerNameHash;
    closeParameterTriggerNameHash = other.closeParameterTriggerNameHash;
    animator = other.animator;
    exitArea = other.exitArea;
    IgnoreTutorialLock = other.IgnoreTutorialLock;
}

void BaseUiElement::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<BaseUiElement>("Tolvan.BaseUiElement")
            .Base<BaseUi>()
            .Field("showParameterBoolNameHash", &BaseUiElement::showParameterBoolNameHash)
            .Field("showParameterTriggerNameHash", &BaseUiElement::showParameterTriggerNameHash)
            .Field("closeParameterTriggerNameHash", &BaseUiElement::closeParameterTriggerNameHash)
            .Field("IgnoreTutorialLock", &BaseUiElement::IgnoreTutorialLock)
            .Field("exitArea", &BaseUiElement::exitArea)
            .Method("OnShowAnimationFinished", &BaseUiElement::OnShowAnimationFinished)
            .Method("OnTriggerNextWindow", &BaseUiElement::OnTriggerNextWindow)
            .Method("OnCloseAnimationFinished", &BaseUiElement::OnCloseAnimationFinished);
        return true;
    }();
    (void)registered;
}

void BaseUiElement::Awake() { OnCreate(); }

void BaseUiElement::OnCreate() {
    // An animator on this object replaces the copied handle; without one the handle stays as it
    // is.
    if (engine::Animator* own = gameObject()->GetComponent<engine::Animator>()) animator = own;
    OnShow.Subscribe([this](BaseUiElement* element) { OnShowCallback(element); });
    OnFullyClosed.Subscribe([this](BaseUiElement* element) { OnCloseCallback(element); });
    if (engine::EventTrigger* area = exitArea.Get()) {
        area->Add(engine::EventTriggerType::PointerClick)
            .AddListener([self = engine::Handle<BaseUiElement>(this)](engine::BaseEventData&) {
                if (BaseUiElement* element = self.Get()) element->OnExitAreaClicked();
            });
    }
}

void BaseUiElement::OnExitAreaClicked() {
    engine::EventTrigger* area = exitArea.Get();
    if (area == nullptr) return;
    // The lock is asked about the exit area, not the element, so a tutorial can permit the one
    // without the other. IgnoreTutorialLock skips the question.
    if (!IgnoreTutorialLock && !Game::LockManager().IsInteractionAllowed(area->gameObject())) return;
    Close();
}

void BaseUiElement::OnDestroy() {
    // A shown element that goes away (a scene change) still tells the stack and the queue.
    if (IsShown) TriggerCloseActionsManually();
}

void BaseUiElement::Open() {
    // Stops the timer of an unfinished close first; otherwise it could close the element again
    // after it was reopened.
    StopCloseFailSafe();
    IsClosing = false;
    gameObject()->SetActive(true);
    // Posted at once, and again by OnShowAnimationFinished when the animation reports its end, so
    // subscribers have to cope with more than one call per opening.
    OnShow.Post(this);
    if (IsOpenByAnimation()) {
        // A hash of -1 means the parameter is not used. With only the bool set, opening raises it
        // and closing lowers it.
        if (showParameterTriggerNameHash != -1) animator->SetTrigger(showParameterTriggerNameHash);
        if (showParameterBoolNameHash != -1) animator->SetBool(showParameterBoolNameHash, true);
    }
}

void BaseUiElement::Close() {
    StartCloseFailSafe();
    nextWindowTriggerPending = true;
    IsClosing = true;
    if (IsCloseByAnimation()) {
        if (closeParameterTriggerNameHash != -1) animator->SetTrigger(closeParameterTriggerNameHash);
        if (showParameterBoolNameHash != -1) animator->SetBool(showParameterBoolNameHash, false);
        // From here the animation's events finish the close, or the timer does if they do not
        // come.
        return;
    }
    TriggerCloseActionsManually();
}

void BaseUiElement::TriggerCloseActionsManually() {
    // Cleared before posting, so the timer finds nothing left to do after a close that was
    // finished here.
    nextWindowTriggerPending = false;
    OnTriggerNextWindowAction.Post();
    OnFullyClosed.Post(this);
}

void BaseUiElement::OnShowAnimationFinished() { OnShow.Post(this); }

// Lets the next window start while this one is still animating out; clearing the flag keeps
// OnCloseAnimationFinished from posting the same event again.
void BaseUiElement::OnTriggerNextWindow() {
    OnTriggerNextWindowAction.Post();
    nextWindowTriggerPending = false;
}

void BaseUiElement::OnCloseAnimationFinished() {
    // Open clears IsClosing, so a late event from a close that was interrupted by reopening does
    // not hide the element.
    if (!IsClosing) return;
    // The animation may have no event for the next window; it is then posted here, still ahead of
    // OnFullyClosed.
    if (nextWindowTriggerPending) {
        nextWindowTriggerPending = false;
        OnTriggerNextWindowAction.Post();
    }
    OnFullyClosed.Post(this);
}

void BaseUiElement::OnShowCallback(BaseUiElement*) { IsShown = true; }

void BaseUiElement::OnCloseCallback(BaseUiElement*) {
    // Also keeps OnDestroy from reporting the close a second time.
    IsShown = false;
    gameObject()->SetActive(false);
}

void BaseUiElement::BringToFront() { transform()->SetAsLastSibling(); }

// Also guards the animator's use in Open: without an animator or a usable parameter the element
// just appears.
bool BaseUiElement::IsOpenByAnimation() const {
    return animator && (showParameterTriggerNameHash != -1 || showParameterBoolNameHash != -1);
}

bool BaseUiElement::IsCloseByAnimation() const {
    return animator && (closeParameterTriggerNameHash != -1 || showParameterBoolNameHash != -1);
}

void BaseUiElement::StartCloseFailSafe() {
    if (gameObject() == nullptr || gameObject()->IsDestroyRequested()) {
        engine::Debug::LogWarning("Tried to execute StartCloseFailSafeCoroutine, but gameobject is already NULL?");
        return;
    }
    // Routines run only on active objects.
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
    // Still inactive means that a parent is inactive, which this element cannot change; the close
    // goes on without a timer.
    if (!gameObject()->activeInHierarchy()) return;
    // Keeps at most one timer: a repeated Close starts the wait afresh.
    StopCloseFailSafe();
    // The element is passed as a parameter, not captured: a coroutine copies its parameters into
    // its frame, while captures live in the lambda object, which is gone after this statement.
    runningCloseFailSafe = StartCoroutine([](BaseUiElement* self) -> engine::Routine {
        // Real time: a paused game must not leave a window closing for ever.
        co_await engine::WaitForSecondsRealtime{CloseFailSafeSeconds};
        // No longer pending means the close has moved on by itself and the timer has nothing to
        // add.
        if (!self->nextWindowTriggerPending) co_return;
        engine::Debug::LogWarningFormat("{}: the close did not finish within {} seconds; finishing it now",
                                        self->name(), CloseFailSafeSeconds);
        self->TriggerCloseActionsManually();
    }(this));
}

void BaseUiElement::StopCloseFailSafe() {
    if (runningCloseFailSafe.IsRunning()) runningCloseFailSafe.Stop();
    runningCloseFailSafe = {};
}

}  // namespace tolvan
