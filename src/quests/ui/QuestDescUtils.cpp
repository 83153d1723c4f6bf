#include "quests/ui/QuestDescUtils.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "quests/records/CounterCondition.h"
#include "quests/records/QuestDesc.h"
#include "ui/kernel/BaseUi.h"
#include "world/desc/IconDesc.h"
#include "world/design/DesignDB.h"
#include "world/visual/UiSpritesMisc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

const Condition* ConditionAt(const QuestDesc& questDesc, int conditionIndex) {
    return questDesc.ConditionAt(conditionIndex);
}

engine::SpriteRef ExclamationMark() {
    VisualDB* visuals = BaseUi::GetVisualDb();
    const auto sprites = visuals != nullptr ? visuals->MiscSprites() : nullptr;
    return sprites != nullptr ? sprites->ExclamationMark : nullptr;
}

}  // namespace

int32_t QuestDescUtils::GetConditionDescId(const QuestDesc& questDesc, int conditionIndex) {
    const int32_t target = TargetDescIdOf(ConditionAt(questDesc, conditionIndex));
    return target > 0 ? target : -1;
}

int32_t QuestDescUtils::GetQuestAmount(const QuestDesc& questDesc, int conditionIndex) {
    const Condition* condition = ConditionAt(questDesc, conditionIndex);
    return condition != nullptr ? TargetCountOf(condition) : -1;
}

bool QuestDescUtils::IsConditionObjectiveHidden(const QuestDesc& questDesc, int conditionIndex) {
    const Condition* condition = ConditionAt(questDesc, conditionIndex);
    return condition != nullptr && condition->conditionType == ConditionTypes::Void;
}

std::string QuestDescUtils::GetObjectiveLocaKey(const QuestDesc& questDesc, int conditionIndex,
                                                bool useLongTaskDescription, bool ignoreCustomLoca) {
    const Condition* condition = ConditionAt(questDesc, conditionIndex);
    if (condition == nullptr) return std::string();
    if (!ignoreCustomLoca && !condition->conditionLoca.empty()) return condition->conditionLoca;
    const std::string key = condition->ObjectiveLocaKey();
    return useLongTaskDescription ? key : key + ".short";
}

std::string QuestDescUtils::GetQuestObjectiveLoca(const QuestDesc& questDesc, int conditionIndex,
                                                  bool useLongTaskDescription, bool ignoreCustomLoca,
                                                  bool useTutorialColor) {
    // The objective texts of this client carry no placeholders, so no colour is applied.
    (void)useTutorialColor;
    const std::string key = GetObjectiveLocaKey(questDesc, conditionIndex, useLongTaskDescription, ignoreCustomLoca);
    return key.empty() ? std::string() : Loca::GetExternal(key);
}

std::string QuestDescUtils::GetQuestProgress(const QuestDesc& questDesc, const protocol::QuestModule& quest,
                                             int conditionIndex) {
    const auto index = static_cast<std::size_t>(conditionIndex);
    const int32_t progress = index < quest.conditionProgress.size() ? quest.conditionProgress[index] : 0;
    return std::to_string(progress) + "/" + std::to_string(std::max(0, GetQuestAmount(questDesc, conditionIndex)));
}

engine::SpriteRef QuestDescUtils::GetQuestIcon(const QuestDesc& questDesc, int conditionIndex) {
    if (IsConditionObjectiveHidden(questDesc, conditionIndex)) return nullptr;
    const int32_t descId = GetConditionDescId(questDesc, conditionIndex);
    DesignDB* design = BaseUi::GetDesignDb();
    const auto desc = descId > 0 && design != nullptr ? design->GetById<ObjDesc>(descId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogError("Could not display quest icon for quest with name '" + questDesc.descName() +
                                "'; returning dummy sprite");
        return ExclamationMark();
    }
    if (const auto* icon = dynamic_cast<const IconDesc*>(desc.get()); icon != nullptr && icon->Icon != nullptr)
        return icon->Icon;
    return ExclamationMark();
}

}  // namespace tolvan
