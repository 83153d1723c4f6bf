/*
 * Sets shared switches in TutorialHacks on activation and clears them on deactivation. Each switch
 * is touched only if its own field is set, so a step for one bubble leaves the other alone.
 */
#include "tutorial/elements/DisableBubbleTimeoutAddonElement.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/TutorialHacks.h"

namespace tolvan {

void DisableBubbleTimeoutAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<DisableBubbleTimeoutAddonElement>("Tolvan.DisableBubbleTimeoutAddonElement")
            .Base<TutorialAddonElement>()
            .Field("energyBubble", &DisableBubbleTimeoutAddonElement::energyBubble)
            .Field("onScreenQuestsPopoutBubble", &DisableBubbleTimeoutAddonElement::onScreenQuestsPopoutBubble);
        return true;
    }();
    (void)registered;
}

void DisableBubbleTimeoutAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    if (energyBubble) TutorialHacks::DisableEnergyBubbleTimeout = true;
    if (onScreenQuestsPopoutBubble) TutorialHacks::DisableQuestPoputTimeout = true;
}

void DisableBubbleTimeoutAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // Only an active step clears the switches. They are set to false, not back to an earlier
    // value, so the fields must keep their values while the step is active.
    if (IsActive()) {
        if (energyBubble) TutorialHacks::DisableEnergyBubbleTimeout = false;
        if (onScreenQuestsPopoutBubble) TutorialHacks::DisableQuestPoputTimeout = false;
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
