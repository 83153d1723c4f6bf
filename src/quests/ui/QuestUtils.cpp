/*
 * Answers questions about quests without keeping state of its own. Progress comes from the quest's
 * sub-tasks, icons and dialogs from its desc and the design data. An icon is looked for in order
 * of cost: a ready sprite first, then a snapshot of a temporary copy of the model. Both
 * IsDialogQuest overloads rest on the same search for the first conversation.
 */
#include "quests/ui/QuestUtils.h"

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "npc/npcs/NpcDialogsDesc.h"
#include "quests/Quest.h"
#include "quests/Quests.h"
#include "quests/conditions/FlowConditions.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/QuestDescUtils.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/UiUtils.h"
#include "world/design/DesignDB.h"
#include "world/records/ItemDesc.h"
#include "world/views/QuestObjectDesc.h"

namespace tolvan {

namespace {

// A copy of the template rendered, or none without one.
engine::SpriteRef IconOfTemplate(const engine::Template* model, IconSnapshotMode mode) {
    if (model == nullptr || model->empty()) return nullptr;
    engine::GameObject* holder = engine::GameObject::Create("QuestIconSource");
    // Switched off before the model is copied under it, so the copy starts out inactive in the
    // hierarchy.
    holder->SetActive(false);
    engine::SpriteRef sprite;
    if (engine::GameObject* source = model->Instantiate(holder->transform()))
        sprite = UiUtils::CreateIconFromCopy(source, QuestUtils::ObjectiveIconSize, QuestUtils::ObjectiveIconSize, mode);
    // Reached whether or not a copy could be made, so the temporary holder does not outlive the
    // call.
    engine::Object::DestroyImmediate(holder);
    return sprite;
}

// Takes the first match in the order of the conditions; the pointer refers to an object the desc
// holds, so it must not be kept beyond it.
const ConditionDialogue* FirstDialogue(const QuestDesc& questDesc) {
    for (const auto& condition : questDesc.conditions)
        if (const auto* dialogue = dynamic_cast<const ConditionDialogue*>(condition.get())) return dialogue;
    return nullptr;
}

}  // namespace

// Hands out the game's own list by reference, so adding or removing quests can invalidate
// iterators and element pointers a caller has kept.
const std::vector<Quest>& QuestUtils::GetMyQuests() { return Game::Quests().Active; }

std::string QuestUtils::GetQuestProgress(const Quest& quest, int conditionIndex) {
    const ISubTask* subTask = quest.SubTaskAt(conditionIndex);
    if (subTask == nullptr) return "0/0";
    return std::to_string(subTask->GetProgress()) + "/" + std::to_string(subTask->GetTargetProgress());
}

engine::SpriteRef QuestUtils::GetQuestObjectiveIcon(const Quest& quest, Objective objective) {
    return quest.Desc != nullptr ? GetQuestObjectiveIcon(*quest.Desc, objective) : nullptr;
}

engine::SpriteRef QuestUtils::GetQuestObjectiveIcon(const QuestDesc& questDesc, Objective objective) {
    DesignDB* design = BaseUi::GetDesignDb();
    if (design == nullptr) return nullptr;
    if (objective == Objective::QuestGiverNPC) {
        const auto npc = design->GetById<SpawnableObjectDesc>(questDesc.npcDescId);
        if (npc == nullptr) return nullptr;
        if (npc->OverrideIcon != nullptr) return npc->OverrideIcon;
        return IconOfTemplate(&npc->Model, IconSnapshotMode::CharacterHead);
    }
    // Only the first condition (index 0) decides the icon, however many the quest has.
    const auto desc = design->GetById<ObjDesc>(QuestDescUtils::GetConditionDescId(questDesc, 0));
    // A missing desc needs no check of its own: dynamic_cast of null gives null, so it falls
    // through both casts to the empty result.
    if (const auto* item = dynamic_cast<const ItemDesc*>(desc.get())) return item->Icon;
    const auto* spawnable = dynamic_cast<const SpawnableObjectDesc*>(desc.get());
    if (spawnable == nullptr) return nullptr;
    if (spawnable->OverrideIcon != nullptr) return spawnable->OverrideIcon;
    // A quest object supplies the model of a state instead of its plain Model; should that be
    // null, IconOfTemplate returns no sprite.
    const auto* questObject = dynamic_cast<const QuestObjectDesc*>(spawnable);
    return IconOfTemplate(questObject != nullptr ? questObject->GetStateModelForUi() : &spawnable->Model,
                          IconSnapshotMode::WholeObject);
}

bool QuestUtils::IsDialogQuest(const QuestDesc& questDesc) { return FirstDialogue(questDesc) != nullptr; }

bool QuestUtils::IsDialogQuest(const QuestDesc& questDesc, std::shared_ptr<NpcDialogsDesc>& npcDialogDesc) {
    // Cleared first, so a pointer left from an earlier call does not survive a false result. A
    // true result can still come with null, so callers test the pointer separately.
    npcDialogDesc = nullptr;
    const ConditionDialogue* dialogue = FirstDialogue(questDesc);
    if (dialogue == nullptr) return false;
    if (DesignDB* design = BaseUi::GetDesignDb()) npcDialogDesc = design->GetById<NpcDialogsDesc>(dialogue->targetDescId);
    return true;
}

}  // namespace tolvan
