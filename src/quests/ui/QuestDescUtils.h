#pragma once

// How a quest's objective is shown: its text, its icon and the desc it is about. A
// condition's own text key wins over the text of its kind; the icon follows the desc the
// condition names.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"
#include "protocol/QuestModule.h"

namespace tolvan {

class ObjDesc;
class Quest;
class QuestDesc;

class QuestDescUtils {
public:
    static constexpr int IconSize = 128;
    // The buildings whose icons stand for planting any crop and for any combo minigame.
    static constexpr int32_t AnyPlantSeedBuildingDescId = 230001;
    static constexpr int32_t AnyComboMinigameBuildingDescId = 430243;
    // Travel objectives of quests shown in the house show a door.
    static constexpr int32_t HouseSceneGroupDescId = 210019;

    // Icons rendered from models, by desc id, for the app's lifetime; a failed render is
    // kept as none.
    static std::map<int32_t, engine::SpriteRef>& cachedSprites();
    static engine::SpriteRef GetCachedSpriteOrCreate(int32_t descId, const std::function<engine::SpriteRef()>& creator);

    // The values the quest's placeholder data holds for the condition at that index: the
    // desc it is about, how often, the level to reach; -1 when the data has none.
    static int32_t GetConditionDescId(const QuestDesc& questDesc, int conditionIndex);
    static int32_t GetQuestAmount(const QuestDesc& questDesc, int conditionIndex);
    static int32_t GetTargetLevel(const QuestDesc& questDesc, int conditionIndex);
    // The name of what the condition is about, localized where the data says so; "N/A"
    // without one.
    static std::string GetQuestItemNameLoca(const QuestDesc& questDesc, int conditionIndex);
    // The desc the condition is about; none (a warning for a condition that names none).
    static std::shared_ptr<ObjDesc> GetConditionItem(const QuestDesc& questDesc, int conditionIndex);
    // The name key of the quest's giver; empty for a quest without one.
    static std::string GetQuestgiverName(const Quest& quest);
    // Hidden objectives are left out of every list.
    static bool IsConditionObjectiveHidden(const QuestDesc& questDesc, int conditionIndex);
    // At least one objective is shown.
    static bool HasObjective(const QuestDesc& questDesc);
    // The first reward that is a companion, a building or a piece of clothing; none else.
    static std::shared_ptr<ObjDesc> GetSpecialReward(const QuestDesc& questDesc);
    // The text key of the objective: the condition's own key unless ignored, else the key
    // of its kind, with ".short" for the short form.
    static std::string GetObjectiveLocaKey(const QuestDesc& questDesc, int conditionIndex, bool useLongTaskDescription,
                                           bool ignoreCustomLoca);
    // The objective's text, its name, count and level filled in and coloured in the quest
    // tracker's highlight (the tutorial's when asked).
    static std::string GetQuestObjectiveLoca(const QuestDesc& questDesc, int conditionIndex,
                                             bool useLongTaskDescription, bool ignoreCustomLoca, bool useTutorialColor);
    // The condition's progress over its target ("3/5"), from the server's counters.
    static std::string GetQuestProgress(const QuestDesc& questDesc, const protocol::QuestModule& quest,
                                        int conditionIndex);
    // None for a hidden objective; the kind's own icon for kinds that have one; else the
    // icon of the desc it names; the exclamation mark, logged, when it names none.
    static engine::SpriteRef GetQuestIcon(const QuestDesc& questDesc, int conditionIndex);
};

}  // namespace tolvan
