/*
 * Looks up a quest and opens its popout once, at activation. The quest is kept afterwards so that
 * CanOpenQuestBubble() can tell whether the lookup succeeded.
 */
#include "tutorial/elements/OpenQuestBubbleAddonElement.h"

#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/records/QuestDesc.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/QuestPopoutHooks.h"

namespace tolvan {

void OpenQuestBubbleAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<OpenQuestBubbleAddonElement>("Tolvan.OpenQuestBubbleAddonElement")
            .Base<TutorialAddonElement>()
            .Field("questDescId", &OpenQuestBubbleAddonElement::questDescId);
        return true;
    }();
    (void)registered;
}

void OpenQuestBubbleAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // Ids of 0 and below mean no quest, the default of -1 included, and pass without an error.
    if (questDescId <= 0) return;
    questDesc = tutorial_elements::FindQuestDesc(questDescId);
    // An id that is set but finds no quest is logged, and no popout is opened.
    if (questDesc == nullptr) {
        engine::Debug::LogErrorFormat(
            "OpenTargetQuestBubbleAddonElement: OnElementActivated() Could not find QuestDesc for : {0}", questDescId);
        return;
    }
    QuestPopoutHooks::Open(*questDesc);
}

}  // namespace tolvan
