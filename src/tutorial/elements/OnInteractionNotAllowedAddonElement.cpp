/*
 * Looks up a quest on activation and opens its popout each time the game reports a refused
 * interaction. The subscription lasts until the step is deactivated.
 */
#include "tutorial/elements/OnInteractionNotAllowedAddonElement.h"

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/records/QuestDesc.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/OptionalFieldReaders.h"
#include "tutorial/elements/QuestPopoutHooks.h"

namespace tolvan {

using namespace tutorial_elements;

void OnInteractionNotAllowedAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = OnInteractionNotAllowedAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.OnInteractionNotAllowedAddonElement")
            .Base<TutorialAddonElement>()
            .FieldWith("questDescId", [](E& e, const nlohmann::json& j, engine::ReadContext& c) {
                ReadOptional(e.questDescId, j, c);
            });
        return true;
    }();
    (void)registered;
}

void OnInteractionNotAllowedAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // Without an enabled id the step stays idle: no lookup, no subscription and no error.
    if (!questDescId.Enabled) return;
    questDesc = FindQuestDesc(questDescId.Value);
    if (questDesc == nullptr) {
        engine::Debug::LogErrorFormat(
            "OpenTargetQuestBubbleAddonElement: OnElementActivated() Could not find QuestDesc for : {0}",
            questDescId.Value);
        return;
    }
    // Subscribed only after the quest is found, so a failed lookup leaves nothing listening.
    interactionNotAllowed = EventSubscription::Listen<TolvanEvent::OnInteractionNotAllowed>(
        Game::EventBus(), [this] { OnInvalidInteraction(); });
}

void OnInteractionNotAllowedAddonElement::OnInvalidInteraction() {
    // The method is public and can be called before a quest is found, hence the check.
    if (questDesc != nullptr) QuestPopoutHooks::Open(*questDesc);
}

void OnInteractionNotAllowedAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // Ends the callback, which holds a bare pointer to this step.
    if (IsActive()) interactionNotAllowed.Reset();
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
