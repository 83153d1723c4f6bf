/*
 * Points an arrow at a UI element found by identifier, and can lock the interface to it, wait for
 * its use or rewind the tutorial on a wrong press. Activation queues a request with the UI
 * registry; when the element is available, OnTargetFound applies the lock and subscription and
 * schedules the arrow for the next frame. The registry request, the pending frame action, the
 * subscription, the arrow and the shared locks can each outlive a step, so Reset and deactivation
 * both take them down.
 */
#include "tutorial/elements/ShowArrowOnUiAddonElement.h"

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/elements/ElementHelpers.h"
#include "ui/kernel/LockManager.h"

namespace tolvan {

using namespace tutorial_elements;

void ShowArrowOnUiAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = ShowArrowOnUiAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.ShowArrowOnUiAddonElement")
            .Base<TutorialAddonElement>()
            .Field("uiIdentifier", &E::uiIdentifier)
            .Field("arrowDirection", &E::arrowDirection)
            .Field("arrowOffset", &E::arrowOffset)
            .Field("lockInteractionToObject", &E::lockInteractionToObject)
            .Field("lockInteractionToObjectAfterInteracted", &E::lockInteractionToObjectAfterInteracted)
            .Field("blockUntilInteracted", &E::blockUntilInteracted)
            .Field("invisibleArrow", &E::invisibleArrow)
            .Field("arrowUiIdentifier", &E::arrowUiIdentifier)
            .Field("ignroreLockAllTemporaryWhileUiElementIsNotAvailable",
                   &E::ignroreLockAllTemporaryWhileUiElementIsNotAvailable)
            .Field("resetToAddonElementOnWrongInteraction", &E::resetToAddonElementOnWrongInteraction);
        return true;
    }();
    (void)registered;
}

// The work sits in ActivateArrow so that a derived element can prepare its own state first and
// then start the same sequence.
void ShowArrowOnUiAddonElement::OnElementActivated(TutorialAddon& addon) { ActivateArrow(addon); }

void ShowArrowOnUiAddonElement::ActivateArrow(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    hasInteractedWithObject = false;
    // Blocks input while the target is missing. It is set before the request below, because a
    // callback that ran immediately would clear the lock, and setting it afterwards would leave it
    // on.
    if (!ignroreLockAllTemporaryWhileUiElementIsNotAvailable) Locks().LockAllTemporary = true;
    // UiIdentifier() is virtual and may depend on changing state. The copy ensures that matching
    // presses and cancelling the request use the string that was queued.
    queuedIdentifier = UiIdentifier();
    Game::TutorialManager().UiRegistry.ExecuteOnElementByIdentifier(
        queuedIdentifier, [self = engine::Handle<ShowArrowOnUiAddonElement>(this)](engine::GameObject& target) {
            if (self && self->IsActive()) self->OnTargetFound(target);
        });
}

void ShowArrowOnUiAddonElement::OnTargetFound(engine::GameObject& target) {
    if (!ignroreLockAllTemporaryWhileUiElementIsNotAvailable) Locks().LockAllTemporary = false;
    if (lockInteractionToObject) Locks().UiLockToUiElement = engine::Handle<engine::GameObject>(&target);
    // Wrong presses are noticed through this subscription too, so the rewind target takes effect
    // only on a blocking step.
    if (blockUntilInteracted)
        uiElementInteracted = EventSubscription::Listen<TolvanEvent::UiElementInteracted>(
            Game::EventBus(), [this](const std::string* identifier) { OnUiElementInteracted(identifier); });
    // The target is held by handle because it may be destroyed during the frame of waiting.
    pendingArrow = AfterFrames(*this, 1, [this, targetHandle = engine::Handle<engine::GameObject>(&target)] {
        pendingArrow.reset();
        if (targetHandle) ShowArrow(*targetHandle);
    });
}

void ShowArrowOnUiAddonElement::ShowArrow(engine::GameObject& target) {
    // Keeps a second delivery of the target from creating another arrow and losing the handle to
    // the first.
    if (tutorialArrowUi) return;
    TutorialArrowUi* arrow = TutorialArrowUi::Create(arrowDirection);
    if (arrow == nullptr) return;
    tutorialArrowUi = engine::Handle<TutorialArrowUi>(arrow);
    arrow->SetScreenRelativePosition(target, arrowDirection, false, arrowOffset);
    if (!arrowUiIdentifier.empty())
        Game::TutorialManager().UiRegistry.RegisterIdentifier(arrowUiIdentifier, *arrow->gameObject());
    // The arrow is hidden only after it is placed and registered, so its identifier is registered
    // even when the player sees nothing.
    if (invisibleArrow) arrow->gameObject()->SetActive(false);
}

void ShowArrowOnUiAddonElement::OnUiElementInteracted(const std::string* identifier) {
    if (identifier != nullptr && *identifier == queuedIdentifier) {
        if (hasInteractedWithObject) return;
        // Set ahead of Advance, since IsFinished() depends on it.
        hasInteractedWithObject = true;
        DestroyArrow();
        if (lockInteractionToObject && !lockInteractionToObjectAfterInteracted) Locks().UiLockToUiElement = {};
        if (blockUntilInteracted) {
            uiElementInteracted.Reset();
            Advance(*this);
        }
        return;
    }
    // Reached for a null identifier or one that differs from the queued one. If "shop" is queued,
    // a press on "close" rewinds; without a configured target it is ignored.
    if (TutorialAddonElement* target = resetToAddonElementOnWrongInteraction.Get())
        if (TutorialAddon* addon = Parent()) addon->ResetToPreviousAddonElement(*target);
}

void ShowArrowOnUiAddonElement::DestroyArrow() {
    // Safe to call repeatedly: an interaction, Reset and deactivation may all ask for the removal.
    if (!tutorialArrowUi) return;
    // Unregistered with it, so that a later arrow can take the identifier.
    if (!arrowUiIdentifier.empty())
        Game::TutorialManager().UiRegistry.UnregisterIdentifier(arrowUiIdentifier, *tutorialArrowUi->gameObject(),
                                                                true);
    engine::Object::Destroy(tutorialArrowUi->gameObject());
    tutorialArrowUi = {};
}

void ShowArrowOnUiAddonElement::Reset() {
    // Unlike deactivation, this cleanup runs whether or not the element is active, and it clears
    // the UI lock regardless of lockInteractionToObject.
    hasInteractedWithObject = false;
    Locks().LockAllTemporary = false;
    Locks().UiLockToUiElement = {};
    Game::TutorialManager().UiRegistry.ClearExecuteOnElement(queuedIdentifier);
    uiElementInteracted.Reset();
    // Must not be left pending, or the arrow would appear a frame after the step was reset.
    Cancel(pendingArrow);
    DestroyArrow();
    ResetInternal();
}

void ShowArrowOnUiAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        // Needed when the step ends before its target was found, as OnTargetFound is the other
        // place that lifts this lock.
        Locks().LockAllTemporary = false;
        DestroyArrow();
        Cancel(pendingArrow);
        uiElementInteracted.Reset();
        if (lockInteractionToObject) Locks().UiLockToUiElement = {};
        Game::TutorialManager().UiRegistry.ClearExecuteOnElement(queuedIdentifier);
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
