/*
 * Rewinds the parent tutorial to a configured element whenever a chosen event is posted on the
 * game's event bus. Activation resolves the event name to a type and subscribes; from then on each
 * delivery runs HandleEvent, which asks the parent addon to do the rewinding. Deactivation and
 * Reset both end the subscription through Unsubscribe, which matters because the handler captures
 * the element as a raw pointer.
 */
#include "tutorial/elements/ResetToAddonOnEventPostAddonElement.h"

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/TutorialAddon.h"

namespace tolvan {

void ResetToAddonOnEventPostAddonElement::RegisterType() {
    // The initializer of a static local runs once, so repeated calls register the type a single
    // time. The base goes first because the builder below refers to it.
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = ResetToAddonOnEventPostAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.ResetToAddonOnEventPostAddonElement")
            .Base<TutorialAddonElement>()
            .Field("eventName", &E::eventName)
            .Field("resetToAddonElementOnWrongInteraction", &E::resetToAddonElementOnWrongInteraction);
        return true;
    }();
    (void)registered;
}

void ResetToAddonOnEventPostAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    eventType = TolvanEventFromName(eventName);
    // An unknown name leaves the step active but without a subscription; eventType is empty here
    // and must not be dereferenced.
    if (!eventType) {
        engine::Debug::LogError("ResetToAddonOnEventPostAddonElement: Could not find event by name: " + eventName,
                                this);
        return;
    }
    subscription = EventSubscription::Subscribe(Game::EventBus(), *eventType,
                                                EventHandler([this](const EventPayload&) { HandleEvent(); }));
    isSubscribed = true;
}

void ResetToAddonOnEventPostAddonElement::HandleEvent() {
    TutorialAddon* addon = Parent();
    TutorialAddonElement* target = resetToAddonElementOnWrongInteraction.Get();
    if (addon == nullptr || target == nullptr) {
        engine::Debug::LogError("ResetToAddonOnEventPostAddonElement: no step to go back to", this);
        return;
    }
    addon->ResetToPreviousAddonElement(*target);
}

void ResetToAddonOnEventPostAddonElement::Unsubscribe() {
    // Deactivation and Reset can both come here for one activation, and the flag turns the second
    // call into a no-op.
    if (!isSubscribed) return;
    subscription.Reset();
    isSubscribed = false;
}

void ResetToAddonOnEventPostAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    Unsubscribe();
    TutorialAddonElement::OnElementDeactivated(addon);
}

void ResetToAddonOnEventPostAddonElement::Reset() {
    Unsubscribe();
    ResetInternal();
}

}  // namespace tolvan
