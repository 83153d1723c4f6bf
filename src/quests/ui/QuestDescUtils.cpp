#include "quests/ui/QuestDescUtils.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "quests/records/QuestDesc.h"
#include "ui/kernel/BaseUi.h"
#include "world/desc/IconDesc.h"
#include "world/design/DesignDB.h"
#include "world/visual/UiSpritesMisc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

const QuestConditionDesc* ConditionAt(const QuestDesc& questDesc, int conditionIndex) {
    if (conditionIndex < 0 || static_cast<std::size_t>(conditionIndex) >= questDesc.conditions.size()) return nullptr;
    return &questDesc.conditions[static_cast<std::size_t>(conditionIndex)];
}

engine::SpriteRef ExclamationMark() {
    VisualDB* visuals = BaseUi::GetVisualDb();
    const auto sprites = visuals != nullptr ? visuals->MiscSprites() : nullptr;
    return sprites != nullptr ? sprites->ExclamationMark : nullptr;
}

}  // namespace

int32_t QuestDescUtils::GetConditionDescId(const QuestDesc& questDesc, int conditionIndex) {
    const QuestConditionDesc* condition = ConditionAt(questDesc, conditionIndex);
    return condition != nullptr && condition->targetDescId > 0 ? condition->targetDescId : -1;
}

int32_t QuestDescUtils::GetQuestAmount(const QuestDesc& questDesc, int conditionIndex) {
    const QuestConditionDesc* condition = ConditionAt(questDesc, conditionIndex);
    return condition != nullptr ? condition->targetCount : -1;
}

bool QuestDescUtils::IsConditionObjectiveHidden(const QuestDesc& questDesc, int conditionIndex) {
    const QuestConditionDesc* condition = ConditionAt(questDesc, conditionIndex);
    return condition != nullptr && condition->type == VoidCondition;
}

std::string QuestDescUtils::GetObjectiveLocaKey(const QuestDesc& questDesc, int conditionIndex,
                                                bool useLongTaskDescription, bool ignoreCustomLoca) {
    const QuestConditionDesc* condition = ConditionAt(questDesc, conditionIndex);
    if (condition == nullptr) return std::string();
    if (!ignoreCustomLoca && !condition->conditionLoca.empty()) return condition->conditionLoca;
    std::string key = ObjectiveLocaKeyPrefix;
    for (const char c : condition->type) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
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
