/*
 * Joins the player's map-quest entry with its record from the design data into one snapshot for
 * display. A missing piece along the way ends the lookup with an empty result. The snapshot holds
 * its own texts and rewards, so it does not follow later progress and has to be fetched again.
 */
#include "ui/worldmap/WorldMapQuestState.h"

#include "core/Game.h"
#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "quests/MapQuests.h"
#include "quests/Quest.h"
#include "quests/records/CounterCondition.h"
#include "quests/records/QuestDesc.h"
#include "ui/kernel/BaseUi.h"
#include "world/design/DesignDB.h"
#include "world/records/SceneGroupDesc.h"

namespace tolvan {

std::optional<WorldMapQuestState> WorldMapQuestState::ForSceneGroup(int32_t sceneGroupDescId) {
    DesignDB* designDb = BaseUi::GetDesignDb();
    if (designDb == nullptr) return std::nullopt;
    const std::shared_ptr<SceneGroupDesc> group = designDb->GetById<SceneGroupDesc>(sceneGroupDescId);
    if (group == nullptr) return std::nullopt;
    const protocol::MapQuestEntryModule* entry = Game::MapQuests().GetQuestForSceneGroup(*group);
    if (entry == nullptr) return std::nullopt;
    const std::shared_ptr<QuestDesc> desc = designDb->GetById<QuestDesc>(entry->descId);
    if (desc == nullptr) {
        engine::Debug::LogErrorFormat("WorldMapQuestState: the map quest {} of slot {} has no quest record",
                                      entry->descId, entry->slotDescId);
        return std::nullopt;
    }
    WorldMapQuestState state;
    state.allConditionsMet = Quest::AreAllConditionsMet(*desc, entry->conditionProgress);
    state.questDescId = desc->id;
    state.rewards = desc->rewards;
    if (const Condition* first = desc->ConditionAt(0)) {
        if (!first->conditionLoca.empty()) state.objectiveText = Loca::GetExternal(first->conditionLoca);
        // The front counter is paired with the condition at index 0. An entry without recorded
        // progress reads as 0, so a target of 5 gives "0/5".
        const int32_t counter = entry->conditionProgress.empty() ? 0 : entry->conditionProgress.front();
        state.progressText = std::to_string(counter) + "/" + std::to_string(TargetCountOf(first));
    }
    return state;
}

}  // namespace tolvan
