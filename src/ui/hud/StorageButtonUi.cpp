/*
 * Connects the storage button's tap to the storage window and passes outside requests on to its
 * animator and capacity bubble. A tap runs OnClick, which calls the hook that the window's owner
 * has set and then reports the interaction on the event bus. Parts that are not assigned in the
 * template are skipped.
 */
#include "ui/hud/StorageButtonUi.h"

#include <string>

#include "core/Game.h"
#include "core/OptionalHook.h"
#include "core/events/EventBus.h"
#include "engine/animation/Animator.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/hud/StorageCapacityBubbleUi.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

void StorageButtonUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        // The bubble's type is registered here too, since a field below refers to it.
        StorageCapacityBubbleUi::RegisterType();
        engine::TypeRegistry::Register<StorageButtonUi>("Tolvan.StorageButtonUi")
            .Base<BaseUi>()
            .Field("button", &StorageButtonUi::button)
            .Field("buttonAnimator", &StorageButtonUi::buttonAnimator)
            .Field("bubble", &StorageButtonUi::bubble);
        return true;
    }();
    (void)registered;
}

void StorageButtonUi::Awake() {
    if (TolvanButton* tap = button.Get()) tap->AddListener(Delegate<>(this, &StorageButtonUi::OnClick));
}

void StorageButtonUi::OnDestroy() {
    // The delegate is built anew from the same object and method as in Awake; the two must stay
    // alike for the listener to be found.
    if (TolvanButton* tap = button.Get()) tap->RemoveListener(Delegate<>(this, &StorageButtonUi::OnClick));
}

void StorageButtonUi::OnClick() {
    ToggleStorageUi();
    // Posted after the toggle, so the window has been asked to change before the tap is reported.
    Game::EventBus().Post<TolvanEvent::UiElementInteracted>(std::string(UiIdentifier));
}

void StorageButtonUi::ToggleStorageUi() { CallHook(StorageWindowToggle, "StorageButtonUi", "the storage window"); }

void StorageButtonUi::PlayAnimation(int32_t triggerHash) {
    if (engine::Animator* animator = buttonAnimator.Get()) animator->SetTrigger(triggerHash);
}

void StorageButtonUi::ShowBubble() {
    if (StorageCapacityBubbleUi* capacity = bubble.Get()) capacity->ShowCapacityBubble();
}

}  // namespace tolvan
