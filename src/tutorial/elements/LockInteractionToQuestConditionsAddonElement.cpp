/*
 * Turns the open conditions of a quest into the list of world objects the player may use.
 * Activation picks the quest, builds the lock once and then rebuilds it on every quest update;
 * deactivation ends the updates and empties the list. The lock manager is shared, so its list and
 * flag hold this step's state only while it runs.
 */
#include "tutorial/elements/LockInteractionToQuestConditionsAddonElement.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/Quests.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/records/QuestDesc.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/OptionalFieldReaders.h"
#include "ui/kernel/LockManager.h"

namespace tolvan {

using namespace tutorial_elements;

void LockInteractionToQuestConditionsAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = LockInteractionToQuestConditionsAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.LockInteractionToQuestConditionsAddonElement")
            .Base<TutorialAddonElement>()
            .FieldWith("overrideQuestDesc", [](E& e, const nlohmann::json& j, engine::ReadContext& c) {
                ReadOptional(e.overrideQuestDesc, j, c);
            });
        return true;
    }();
    (void)registered;
}

void LockInteractionToQuestConditionsAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // An enabled override wins even when its id finds no quest; there is no fallback to the
    // tutorial's own quest.
    if (overrideQuestDesc.Enabled) {
        questDesc = FindQuestDesc(overrideQuestDesc.Value);
    } else {
        questDesc = addon.GetQuestDesc();
    }
    if (questDesc == nullptr) {
        engine::Debug::LogError(
            "LockInteractionToQuestConditionsAddonElement : QuestDesc is NULL, interactions UNLOCKED", this);
        return;
    }
    // Built once by hand, since the subscription only reports later updates.
    UpdateLockManager();
    questsUpdated =
        EventSubscription::Listen<TolvanEvent::QuestsUpdated>(Game::EventBus(), [this] { UpdateLockManager(); });
}

// Rebuilds from scratch: everything is locked and the list emptied first, so an early return
// leaves the full lock in place. Conditions and subtasks are paired by index. With three
// conditions, the first completed, the second an open interaction with targetDescId 40 and the
// third open but of another type, the list ends as just 40 and the third is logged.
void LockInteractionToQuestConditionsAddonElement::UpdateLockManager() {
    LockManager& locks = Locks();
    locks.LockAll = true;
    locks.WorldLockToDescId.clear();
    if (questDesc == nullptr) return;
    const Quest* quest = Game::Quests().TryGetActiveQuest(questDesc->id);
    // Until the server lists the quest, everything stays locked.
    if (quest == nullptr) return;
    for (std::size_t i = 0; i < questDesc->conditions.size(); ++i) {
        const Condition* condition = questDesc->conditions[i].get();
        const ISubTask* task = quest->SubTaskAt(static_cast<int>(i));
        if (condition == nullptr || task == nullptr || task->IsCompleted()) continue;
        if (const auto* interaction = dynamic_cast<const ConditionInteraction*>(condition)) {
            locks.WorldLockToDescId.push_back(interaction->targetDescId);
        } else {
            const TutorialAddon* addon = Parent();
            const std::string questName =
                addon != nullptr && addon->GetQuestDesc() != nullptr ? addon->GetQuestDesc()->name : questDesc->name;
            engine::Debug::LogErrorFormat(
                "LockInteractionToQuestConditionsAddonElement : Quest condition is not supported. Quest {0}, "
                "ConditionType {1}. Change the ConditionType or implement the current condition",
                questName, condition->ToString());
        }
    }
    // The full lock is lifted only after the whole list is built.
    locks.LockAll = false;
}

void LockInteractionToQuestConditionsAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // The subscription goes first, so no quest update can set the lock again after it has been
    // cleared.
    if (IsActive()) {
        questsUpdated.Reset();
        Locks().WorldLockToDescId.clear();
        Locks().LockAll = false;
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
