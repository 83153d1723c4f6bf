#pragma once

// How a quest's objective is shown: its text, its icon and the desc it is about. A
// condition's own text key wins over the text of its kind; the icon follows the desc the
// condition names.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/ui/Sprite.h"
#include "protocol/QuestModule.h"

namespace tolvan {

class QuestDesc;

class QuestDescUtils {
public:
    static constexpr const char* VoidCondition = "Void";
    static constexpr const char* ObjectiveLocaKeyPrefix = "quest.objective.";
    static constexpr int IconSize = 128;
    // The buildings whose icons stand for planting any crop and for any combo minigame.
    static constexpr int32_t AnyPlantSeedBuildingDescId = 230001;
    static constexpr int32_t AnyComboMinigameBuildingDescId = 430243;

    // Icons rendered from models, by desc id, for the app's lifetime; a failed render is
    // kept as none.
    static std::map<int32_t, engine::SpriteRef>& cachedSprites();
    static engine::SpriteRef GetCachedSpriteOrCreate(int32_t descId, const std::function<engine::SpriteRef()>& creator);

    // The desc the condition is about; -1 when it names none or the index is outside.
    static int32_t GetConditionDescId(const QuestDesc& questDesc, int conditionIndex);
    // How often the condition has to be done; -1 when the index is outside.
    static int32_t GetQuestAmount(const QuestDesc& questDesc, int conditionIndex);
    // Hidden objectives are left out of every list.
    static bool IsConditionObjectiveHidden(const QuestDesc& questDesc, int conditionIndex);
    // The text key of the objective: the condition's own key unless ignored, else the key
    // of its kind, with ".short" for the short form.
    static std::string GetObjectiveLocaKey(const QuestDesc& questDesc, int conditionIndex, bool useLongTaskDescription,
                                           bool ignoreCustomLoca);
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
