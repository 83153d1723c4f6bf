/*
 * Clears the static timeout switches in TutorialHacks for the bubbles chosen by the two fields.
 * The switches are shared by the whole program, and this step has no deactivation of its own, so
 * it does not set them again when the tutorial ends.
 */
#include "tutorial/elements/EnableBubbleTimeoutAddonElement.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/TutorialHacks.h"

namespace tolvan {

void EnableBubbleTimeoutAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<EnableBubbleTimeoutAddonElement>("Tolvan.EnableBubbleTimeoutAddonElement")
            .Base<TutorialAddonElement>()
            .Field("energyBubble", &EnableBubbleTimeoutAddonElement::energyBubble)
            .Field("onScreenQuestsPopoutBubble", &EnableBubbleTimeoutAddonElement::onScreenQuestsPopoutBubble);
        return true;
    }();
    (void)registered;
}

void EnableBubbleTimeoutAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // A false field leaves its switch as it is; it does not turn the timeout off.
    if (energyBubble) TutorialHacks::DisableEnergyBubbleTimeout = false;
    if (onScreenQuestsPopoutBubble) TutorialHacks::DisableQuestPoputTimeout = false;
}

}  // namespace tolvan
