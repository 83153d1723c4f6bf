/*
 * Closes the current quest popout at one of two moments, chosen by CloseBubbleOnAddonDeactivated.
 * The two handlers test the flag in opposite ways, so a single setting never closes at both.
 */
#include "tutorial/elements/CloseQuestBubbleAddonElement.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/elements/QuestPopoutHooks.h"

namespace tolvan {

void CloseQuestBubbleAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<CloseQuestBubbleAddonElement>("Tolvan.CloseQuestBubbleAddonElement")
            .Base<TutorialAddonElement>()
            .Field("CloseBubbleOnAddonDeactivated", &CloseQuestBubbleAddonElement::CloseBubbleOnAddonDeactivated);
        return true;
    }();
    (void)registered;
}

void CloseQuestBubbleAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    if (!CloseBubbleOnAddonDeactivated) QuestPopoutHooks::CloseCurrent();
}

void CloseQuestBubbleAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // IsActive is deliberately not tested here, and adding the test would tie the closing to the
    // step having been reached.
    if (CloseBubbleOnAddonDeactivated) QuestPopoutHooks::CloseCurrent();
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
