/*
 * Locks input, waits for the original element to be registered, then copies it and gives the
 * copy's button a single listener that posts an event. Activation starts the wait, MakeClone does
 * the work, and deactivation undoes the lock, the hiding and the copy.
 */
#include "tutorial/elements/CloneFakeUiAddonElement.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/UiClones.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

using namespace tutorial_elements;

void CloneFakeUiAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<CloneFakeUiAddonElement>("Tolvan.CloneFakeUiAddonElement")
            .Base<TutorialAddonElement>()
            .Field("registeredUiElement", &CloneFakeUiAddonElement::registeredUiElement)
            .Field("cloneIdentifier", &CloneFakeUiAddonElement::cloneIdentifier)
            .Field("disableOriginal", &CloneFakeUiAddonElement::disableOriginal);
        return true;
    }();
    (void)registered;
}

void CloneFakeUiAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    Locks().LockAllTemporary = true;
    // The callback can come long after this call, so it holds a handle and checks that the step
    // still exists and is still active. Otherwise a late registration would create a copy nobody
    // removes.
    Game::TutorialManager().UiRegistry.ExecuteOnElementByIdentifier(
        registeredUiElement, [self = engine::Handle<CloneFakeUiAddonElement>(this)](engine::GameObject& original) {
            if (self && self->IsActive()) self->MakeClone(original);
        });
}

void CloneFakeUiAddonElement::MakeClone(engine::GameObject& original) {
    // Released before copying, so that a failed copy does not leave the input locked.
    Locks().LockAllTemporary = false;
    engine::GameObject* clone = CloneUiElement(original, cloneIdentifier);
    if (clone == nullptr) return;
    clonedUiElement = engine::Handle<engine::GameObject>(clone);
    if (TolvanButton* button = clone->GetComponent<TolvanButton>()) {
        // The copy must not run the original's actions, so its listeners go before the reporting
        // one is added.
        button->RemoveAllListeners();
        button->AddListener(
            [identifier = cloneIdentifier] { Game::EventBus().Post<TolvanEvent::UiElementInteracted>(identifier); });
    }
    if (disableOriginal) {
        originalUiElement = engine::Handle<engine::GameObject>(&original);
        // Read before hiding, so an original that was already inactive stays inactive after the
        // step.
        originalState = original.activeSelf();
        original.SetActive(false);
    }
}

void CloneFakeUiAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        // A clone whose original never registered leaves nothing locked behind.
        Locks().LockAllTemporary = false;
        if (disableOriginal && originalUiElement) originalUiElement->SetActive(originalState);
        if (clonedUiElement) {
            // Unregistered while the handle still points to a live object; destroying comes after.
            Game::TutorialManager().UiRegistry.UnregisterIdentifier(cloneIdentifier, *clonedUiElement, true);
            engine::Object::Destroy(clonedUiElement.Get());
        }
        clonedUiElement = {};
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
