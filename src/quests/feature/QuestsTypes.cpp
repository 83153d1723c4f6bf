/*
 * Describes the quest design records to the engine's type registry, giving each a type name, its
 * base and its named fields. Objective types, quest descs, quest pools and UI classes bring their
 * own registration functions, which are called from here in sequence.
 */
#include "quests/feature/QuestsTypes.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/conditions/ConditionRegistry.h"
#include "quests/records/DailyQuestConfigDesc.h"
#include "quests/records/DescListDesc.h"
#include "quests/records/MapQuestSlotDesc.h"
#include "quests/records/QuestChainDesc.h"
#include "quests/records/QuestDesc.h"
#include "quests/records/QuestPoolDesc.h"
#include "quests/ui/DailyQuestsUi.h"
#include "quests/ui/JournalUi.h"
#include "quests/ui/LevelInfoPanel.h"
#include "quests/ui/QuestLogPopup.h"

namespace tolvan {

void RegisterQuestsTypes() {
    // The strings are kept apart from the C++ names: renaming a member leaves its field string as
    // it was, and a member without a Field line is unknown to the registry. Keep the strings in
    // step with the design data that uses them.
    engine::TypeRegistry::Register<MapQuestSlotDesc>("Tolvan.MapQuestSlotDesc")
        .Base<ObjDesc>()
        .Field("dailyQuestType", &MapQuestSlotDesc::dailyQuestType)
        .Field("dailyQuestPoolLinearDescId", &MapQuestSlotDesc::dailyQuestPoolLinearDescId)
        .Field("dailyQuestPoolRandomDescId", &MapQuestSlotDesc::dailyQuestPoolRandomDescId)
        .Field("sceneGroupDescId", &MapQuestSlotDesc::sceneGroupDescId);
    engine::TypeRegistry::Register<DailyQuestConfigDesc>("Tolvan.DailyQuestConfigDesc")
        .Base<ObjDesc>()
        .Field("unlockLevel", &DailyQuestConfigDesc::unlockLevel)
        .Field("slots", &DailyQuestConfigDesc::slots)
        .Field("completionRewardChestDescId", &DailyQuestConfigDesc::completionRewardChestDescId);
    // Objective classes are registered in that function, so a new one is added there and not in
    // this list.
    RegisterConditionTypes();
    QuestDesc::RegisterType();
    // A chain holds its quests in a field of its own, next to the level range and the prerequisite
    // quest.
    engine::TypeRegistry::Register<QuestChainDesc>("Tolvan.QuestChainDesc")
        .Base<ObjDesc>()
        .Field("prerequisiteQuest", &QuestChainDesc::prerequisiteQuest)
        .Field("minLevel", &QuestChainDesc::minLevel)
        .Field("maxLevel", &QuestChainDesc::maxLevel)
        .Field("isTutorial", &QuestChainDesc::isTutorial)
        .Field("quests", &QuestChainDesc::quests);
    RegisterQuestPoolTypes();
    engine::TypeRegistry::Register<DescListDesc>("Tolvan.DescListDesc").Base<ObjDesc>().Field("descIds", &DescListDesc::descIds);
    // The UI classes list their own fields, so a change to a window's members stays within its
    // class.
    JournalUi::RegisterType();
    DailyQuestsUi::RegisterType();
    LevelInfoPanel::RegisterType();
    QuestLogPopup::RegisterType();
}

}  // namespace tolvan
