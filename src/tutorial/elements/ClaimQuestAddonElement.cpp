/*
 * Works out which quest to claim, checks that it is known and active, and then sends one request
 * to the server. Each failed check logs an error and returns, so nothing is sent for an unknown or
 * inactive quest. The step changes no quest state here itself.
 */
#include "tutorial/elements/ClaimQuestAddonElement.h"

#include <algorithm>
#include <string>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/TextOnlyQuestConditionRequestModule.h"
#include "quests/Quests.h"
#include "quests/records/QuestDesc.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/Tutorials.h"
#include "tutorial/elements/ElementHelpers.h"

namespace tolvan {

namespace {

// A quest counts as active if its id is in the tutorial list or, failing that, if the quest system
// finds it.
bool IsQuestActive(int32_t questDescId) {
    const auto& tutorials = Game::Tutorials().ActiveTutorialQuests;
    if (std::find(tutorials.begin(), tutorials.end(), questDescId) != tutorials.end()) return true;
    return Game::Quests().TryGetActiveQuest(questDescId) != nullptr;
}

}  // namespace

void ClaimQuestAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<ClaimQuestAddonElement>("Tolvan.ClaimQuestAddonElement")
            .Base<TutorialAddonElement>()
            .Field("overrideQuestDescId", &ClaimQuestAddonElement::overrideQuestDescId);
        return true;
    }();
    (void)registered;
}

void ClaimQuestAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // A positive override wins: 7 gives 7 whatever the tutorial's quest is. With an override of 0
    // and a tutorial quest of 42 the id is 42, and with no quest either it is -1, which skips the
    // lookup below.
    const int32_t id = overrideQuestDescId > 0           ? overrideQuestDescId
                       : addon.GetQuestDesc() != nullptr ? addon.GetQuestDesc()->id
                                                         : -1;
    const auto desc = id > 0 ? tutorial_elements::FindQuestDesc(id) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogError("ClaimQuestAddonElement: Tried to claim the quest: " + std::to_string(id) +
                                    " but there is no matching questDesc",
                                this);
        return;
    }
    if (!IsQuestActive(id)) {
        engine::Debug::LogError(
            "ClaimQuestAddonElement: Tried to claim the quest: " + std::to_string(id) + " but the quest is not active",
            this);
        return;
    }
    // A failed send is only logged; the step does not try again.
    if (!ModuleSender::SendToServer(protocol::TextOnlyQuestConditionRequestModule(id)))
        engine::Debug::LogWarning("ClaimQuestAddonElement: the quest could not be claimed", this);
}

}  // namespace tolvan
