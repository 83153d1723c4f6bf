#include "quests/ui/QuestUtils.h"

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "quests/Quests.h"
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
    holder->SetActive(false);
    engine::SpriteRef sprite;
    if (engine::GameObject* source = model->Instantiate(holder->transform()))
        sprite = UiUtils::CreateIconFromCopy(source, QuestUtils::ObjectiveIconSize, QuestUtils::ObjectiveIconSize, mode);
    engine::Object::DestroyImmediate(holder);
    return sprite;
}

}  // namespace

const std::vector<protocol::QuestModule>& QuestUtils::GetMyQuests() { return Game::Quests().ActiveQuests; }

std::string QuestUtils::GetQuestProgress(const protocol::QuestModule& quest, int conditionIndex) {
    DesignDB* design = BaseUi::GetDesignDb();
    const auto desc = design != nullptr ? design->GetById<QuestDesc>(quest.descId) : nullptr;
    if (desc == nullptr) return "0/0";
    return QuestDescUtils::GetQuestProgress(*desc, quest, conditionIndex);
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
    const auto desc = design->GetById<ObjDesc>(QuestDescUtils::GetConditionDescId(questDesc, 0));
    if (const auto* item = dynamic_cast<const ItemDesc*>(desc.get())) return item->Icon;
    const auto* spawnable = dynamic_cast<const SpawnableObjectDesc*>(desc.get());
    if (spawnable == nullptr) return nullptr;
    if (spawnable->OverrideIcon != nullptr) return spawnable->OverrideIcon;
    const auto* questObject = dynamic_cast<const QuestObjectDesc*>(spawnable);
    return IconOfTemplate(questObject != nullptr ? questObject->GetStateModelForUi() : &spawnable->Model,
                          IconSnapshotMode::WholeObject);
}

bool QuestUtils::IsDialogQuest(const QuestDesc& questDesc) {
    for (const QuestConditionDesc& condition : questDesc.conditions)
        if (condition.type == DialogueCondition) return true;
    return false;
}

}  // namespace tolvan
