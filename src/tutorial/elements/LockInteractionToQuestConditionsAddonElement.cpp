#include "tutorial/elements/LockInteractionToQuestConditionsAddonElement.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/Quests.h"
#include "quests/records/QuestDesc.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/OptionalFieldReaders.h"
#include "ui/kernel/LockManager.h"

namespace tolvan {

using namespace tutorial_elements;

namespace {

constexpr const char* InteractionCondition = "Interaction";

}  // namespace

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
    UpdateLockManager();
    questsUpdated =
        EventSubscription::Listen<TolvanEvent::QuestsUpdated>(Game::EventBus(), [this] { UpdateLockManager(); });
}

void LockInteractionToQuestConditionsAddonElement::UpdateLockManager() {
    LockManager& locks = Locks();
    locks.LockAll = true;
    locks.WorldLockToDescId.clear();
    if (questDesc == nullptr) return;
    const auto& active = Game::Quests().ActiveQuests;
    const auto quest = std::find_if(active.begin(), active.end(),
                                    [this](const protocol::QuestModule& q) { return q.descId == questDesc->id; });
    // Until the server lists the quest, everything stays locked.
    if (quest == active.end()) return;
    for (std::size_t i = 0; i < questDesc->conditions.size(); ++i) {
        const QuestConditionDesc& condition = questDesc->conditions[i];
        const int32_t progress = i < quest->conditionProgress.size() ? quest->conditionProgress[i] : 0;
        if (progress >= condition.targetCount) continue;
        if (condition.type == InteractionCondition) {
            locks.WorldLockToDescId.push_back(condition.targetDescId);
        } else {
            const TutorialAddon* addon = Parent();
            const std::string questName =
                addon != nullptr && addon->GetQuestDesc() != nullptr ? addon->GetQuestDesc()->name : questDesc->name;
            engine::Debug::LogErrorFormat(
                "LockInteractionToQuestConditionsAddonElement : Quest condition is not supported. Quest {0}, "
                "ConditionType {1}. Change the ConditionType or implement the current condition",
                questName, condition.type);
        }
    }
    locks.LockAll = false;
}

void LockInteractionToQuestConditionsAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        questsUpdated.Reset();
        Locks().WorldLockToDescId.clear();
        Locks().LockAll = false;
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
