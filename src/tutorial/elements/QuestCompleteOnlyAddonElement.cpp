/*
 * Sends the server a text-only quest condition request for questDescId when the step activates. It
 * does not wait for a reply and keeps no state that deactivation would have to undo.
 */
#include "tutorial/elements/QuestCompleteOnlyAddonElement.h"

#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/TextOnlyQuestConditionRequestModule.h"

namespace tolvan {

void QuestCompleteOnlyAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<QuestCompleteOnlyAddonElement>("Tolvan.QuestCompleteOnlyAddonElement")
            .Base<TutorialAddonElement>()
            .Field("questDescId", &QuestCompleteOnlyAddonElement::questDescId);
        return true;
    }();
    (void)registered;
}

void QuestCompleteOnlyAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // Any negative id is skipped, not just the default, while 0 is sent.
    if (questDescId < 0) return;
    // A failed send is only logged; this step does not try again.
    if (!ModuleSender::SendToServer(protocol::TextOnlyQuestConditionRequestModule(questDescId)))
        engine::Debug::LogWarning("QuestCompleteOnlyAddonElement: the quest condition could not be sent", this);
}

}  // namespace tolvan
