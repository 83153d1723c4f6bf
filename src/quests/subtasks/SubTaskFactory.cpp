/*
 * Turns a quest objective into the sub-task object that tracks it, choosing by the objective's
 * runtime class. CreateSubTask walks a fixed table of maker functions; a maker tries one cast and
 * answers null when the class does not fit, so the first non-null result wins and passes to the
 * caller, who owns it. The makers come from two templates that differ in whether the quest
 * description id is handed on. Nothing is kept between calls. A further kind needs a sub-task
 * class and a table entry, with the array size raised to match.
 */
#include "quests/subtasks/SubTaskFactory.h"

#include <array>

#include "engine/app/Log.h"
#include "quests/subtasks/SubTaskBuildingInteraction.h"
#include "quests/subtasks/SubTaskDialogue.h"
#include "quests/subtasks/SubTaskItemPickup.h"
#include "quests/subtasks/SubTaskItemSilo.h"
#include "quests/subtasks/SubTaskKinds.h"
#include "quests/subtasks/SubTaskStartProduction.h"

namespace tolvan {

namespace {

using Maker = std::unique_ptr<ISubTask> (*)(const std::shared_ptr<const Condition>&, int32_t);

// For kinds that need nothing but their condition. The id is accepted and dropped so that both
// templates fit the Maker signature and can share one table.
template <class TCondition, class TSubTask>
std::unique_ptr<ISubTask> Make(const std::shared_ptr<const Condition>& condition, int32_t /*questDescId*/) {
    // The cast pointer shares ownership with the caller's, so the condition lives for as long as
    // the sub-task holds it. The cast also accepts classes derived from TCondition, so a derived
    // condition has to stand before its base in Makers to get its own kind.
    auto typed = std::dynamic_pointer_cast<const TCondition>(condition);
    // Null means only that the class did not fit, because make_unique throws rather than returning
    // null. CreateSubTask relies on this to move on to the next maker.
    return typed != nullptr ? std::make_unique<TSubTask>(std::move(typed)) : nullptr;
}

// The kinds that report to the server keep the quest they report for.
template <class TCondition, class TSubTask>
std::unique_ptr<ISubTask> MakeObserving(const std::shared_ptr<const Condition>& condition, int32_t questDescId) {
    auto typed = std::dynamic_pointer_cast<const TCondition>(condition);
    // The null test is finished before the move, so typed is still intact when it is read.
    return typed != nullptr ? std::make_unique<TSubTask>(std::move(typed), questDescId) : nullptr;
}

// In the order the kinds are tried; the first that takes the objective makes its sub-task.
constexpr std::array<Maker, 48> Makers = {
        &Make<ConditionItemSilo, SubTaskItemSilo>,
        &Make<ConditionBuildingOwned, SubTaskBuildingOwned>,
        &Make<ConditionPlantSeed, SubTaskPlantSeed>,
        &Make<ConditionStartProduction, SubTaskStartProduction>,
        &Make<ConditionItemPickup, SubTaskItemPickup>,
        &Make<ConditionInteraction, SubTaskInteraction>,
        &Make<ConditionTreasureFinding, SubTaskTreasureFinding>,
        &Make<ConditionFindObjects, SubTaskFindObjects>,
        &Make<ConditionConstruct, SubTaskConstruct>,
        &Make<ConditionCompleteQuest, SubTaskCompleteQuest>,
        &Make<ConditionTextOnly, SubTaskTextOnly>,
        &Make<ConditionVoid, SubTaskVoid>,
        &Make<ConditionTravelTo, SubTaskTravelTo>,
        &Make<ConditionBuyProduct, SubTaskBuyProduct>,
        &MakeObserving<ConditionBuildingInteraction, SubTaskBuildingInteraction>,
        &Make<ConditionConstructionSiteOwned, SubTaskConstructionSiteOwned>,
        &Make<ConditionCharacterModification, SubTaskCharacterModification>,
        &Make<ConditionUseEmote, SubTaskUseEmote>,
        &Make<ConditionMeetPlayer, SubTaskMeetPlayer>,
        &Make<ConditionComboMinigame, SubTaskComboMinigame>,
        &Make<ConditionReachFriendLevel, SubTaskReachFriendLevel>,
        &Make<ConditionFriendAdd, SubTaskFriendAdd>,
        &Make<ConditionHarvestTogether, SubTaskHarvestTogether>,
        &Make<ConditionFriendExpGained, SubTaskFriendExpGained>,
        &Make<ConditionInviteFriendToZone, SubTaskInviteFriendToZone>,
        &Make<ConditionFinishQuestTogether, SubTaskFinishQuestTogether>,
        &Make<ConditionCrafting, SubTaskFinishCrafting>,
        &Make<ConditionUpgradeTool, SubTaskUpgradeTool>,
        &Make<ConditionReachPlayerLevel, SubTaskReachPlayerLevel>,
        &Make<ConditionQuestClaim, SubTaskQuestClaim>,
        &Make<ConditionCompleteOrders, SubTaskCompleteOrders>,
        &Make<ConditionSendGift, SubTaskSendGift>,
        &Make<ConditionFertilizeCrop, SubTaskFertilizeCrop>,
        &Make<ConditionUnlockFarmExpansion, SubTaskUnlockFarmExpansion>,
        &Make<ConditionFillCargoCrate, SubTaskFillCargoCrate>,
        &Make<ConditionCompleteCargoBoat, SubTaskCompleteCargoBoat>,
        &Make<ConditionObjectsInsideArea, SubTaskObjectsInsideArea>,
        &Make<ConditionAskForCargoHelp, SubTaskAskForCargoHelp>,
        &Make<ConditionFillFriendCargoCrate, SubTaskFillFriendCargoCrate>,
        &Make<ConditionCollectProduction, SubTaskCollectProduction>,
        &Make<ConditionSpendEnergy, SubTaskSpendEnergy>,
        &Make<ConditionCompleteMapQuest, SubTaskCompleteMapQuest>,
        &Make<ConditionGetOrderboardChest, SubTaskGetOrderboardChest>,
        &Make<ConditionUseFarmBuff, SubTaskUseFarmBuff>,
        &MakeObserving<ConditionDialogue, SubTaskDialogue>,
        &Make<ConditionBuildingUpgrade, SubTaskBuildingUpgrade>,
        &Make<ConditionEnterArea, SubTaskEnterArea>,
        &Make<ConditionPlaceDecoration, SubTaskPlaceDecoration>,
};

}  // namespace

std::unique_ptr<ISubTask> SubTaskFactory::CreateSubTask(const std::shared_ptr<const Condition>& condition,
                                                        int32_t /*questId*/, int32_t questDescId) {
    if (condition != nullptr) {
        // A ConditionItemSilo is taken by the first maker and the search stops there; a class that
        // fits no entry goes through all 48 casts and ends in the error below. The array must stay
        // fully filled, since a slot without an initializer would be a null function pointer
        // called here.
        for (const Maker make : Makers)
            if (auto subTask = make(condition, questDescId)) return subTask;
    }
    // Reached both for a null condition and for a class no maker took, hence the second null test
    // before ToString.
    engine::Debug::LogError("[SubTaskFactory] Could not create subTask instance for condition " +
                            (condition != nullptr ? condition->ToString() : std::string()));
    return nullptr;
}

}  // namespace tolvan
