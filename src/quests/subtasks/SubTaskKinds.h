/*
 * Gives each condition class listed here a sub-task type of its own, so that the factory can pair
 * the two by type. The classes have no behaviour of their own: they inherit their constructors and
 * take everything else from SubTaskCounter or SubTaskCounterTarget, and some add ISubTaskItem. A
 * kind that needs its own progress or skip price overrides the base's methods in a header of its
 * own, as SubTaskItemSilo and SubTaskItemPickup do. A class added here is created only once it
 * also has an entry in the factory's table.
 */
#pragma once

// The sub-task kinds whose progress is the server's counter and nothing else.

#include "quests/conditions/BuildingConditions.h"
#include "quests/records/ConditionObjectsInsideArea.h"
#include "quests/conditions/ConditionReachFriendLevel.h"
#include "quests/conditions/ConditionReachPlayerLevel.h"
#include "quests/conditions/ConditionUpgradeTool.h"
#include "quests/conditions/FlowConditions.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/conditions/OrderConditions.h"
#include "quests/conditions/SocialConditions.h"
#include "quests/subtasks/SubTask.h"

namespace tolvan {

// Follows the counter, not a live count of the player's buildings, so unlike SubTaskItemSilo it
// does not look at what is owned right now. ISubTaskItem needs no override here, as the class can
// be constructed without one.
class SubTaskBuildingOwned final : public SubTaskCounterTarget<ConditionBuildingOwned>, public ISubTaskItem {
public:
    using SubTaskCounterTarget::SubTaskCounterTarget;
};

// Has the same bases as SubTaskItemPickup but overrides neither CanBeSkipped nor GetSkipCost, so
// both answers are the inherited ones.
class SubTaskPlantSeed final : public SubTaskCounterTarget<ConditionPlantSeed>, public ISubTaskItem {
public:
    using SubTaskCounterTarget::SubTaskCounterTarget;
};

// Separate from SubTaskBuildingInteraction, which the factory makes with the quest description id;
// this kind is given its condition alone.
class SubTaskInteraction final : public SubTaskCounter<ConditionInteraction> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskTreasureFinding final : public SubTaskCounter<ConditionTreasureFinding> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskFindObjects final : public SubTaskCounter<ConditionFindObjects> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskConstruct final : public SubTaskCounter<ConditionConstruct> {
public:
    using SubTaskCounter::SubTaskCounter;
};

// Built on SubTaskCounterTarget but without ISubTaskItem, a combination that only
// SubTaskPlaceDecoration shares in this header. Code that looks for ISubTaskItem will not find it
// on either.
class SubTaskCompleteQuest final : public SubTaskCounterTarget<ConditionCompleteQuest> {
public:
    using SubTaskCounterTarget::SubTaskCounterTarget;
};

// Adds no completion of its own for an objective that is only text; its state is whatever the
// inherited counter says.
class SubTaskTextOnly final : public SubTaskCounter<ConditionTextOnly> {
public:
    using SubTaskCounter::SubTaskCounter;
};

// Like the text-only kind, it is an ordinary counter and has no special case for having nothing to
// do.
class SubTaskVoid final : public SubTaskCounter<ConditionVoid> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskTravelTo final : public SubTaskCounter<ConditionTravelTo> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskBuyProduct final : public SubTaskCounterTarget<ConditionBuyProduct>, public ISubTaskItem {
public:
    using SubTaskCounterTarget::SubTaskCounterTarget;
};

// Tied to a different condition class than SubTaskBuildingOwned, so the two need separate table
// entries although their bodies are alike.
class SubTaskConstructionSiteOwned final : public SubTaskCounterTarget<ConditionConstructionSiteOwned>, public ISubTaskItem {
public:
    using SubTaskCounterTarget::SubTaskCounterTarget;
};

class SubTaskCharacterModification final : public SubTaskCounter<ConditionCharacterModification> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskUseEmote final : public SubTaskCounter<ConditionUseEmote> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskMeetPlayer final : public SubTaskCounter<ConditionMeetPlayer> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskComboMinigame final : public SubTaskCounter<ConditionComboMinigame> {
public:
    using SubTaskCounter::SubTaskCounter;
};

// The level is not looked up here; progress arrives through the counter, as it does for
// SubTaskReachPlayerLevel.
class SubTaskReachFriendLevel final : public SubTaskCounter<ConditionReachFriendLevel> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskFriendAdd final : public SubTaskCounter<ConditionFriendAdd> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskHarvestTogether final : public SubTaskCounter<ConditionHarvestTogether> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskFriendExpGained final : public SubTaskCounter<ConditionFriendExpGained> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskInviteFriendToZone final : public SubTaskCounter<ConditionInviteFriendToZone> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskFinishQuestTogether final : public SubTaskCounter<ConditionFinishQuestTogether> {
public:
    using SubTaskCounter::SubTaskCounter;
};

// The one pair in this header whose names differ: the condition is ConditionCrafting, the sub-task
// SubTaskFinishCrafting. Search for both when changing either.
class SubTaskFinishCrafting final : public SubTaskCounterTarget<ConditionCrafting>, public ISubTaskItem {
public:
    using SubTaskCounterTarget::SubTaskCounterTarget;
};

class SubTaskUpgradeTool final : public SubTaskCounter<ConditionUpgradeTool> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskReachPlayerLevel final : public SubTaskCounter<ConditionReachPlayerLevel> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskQuestClaim final : public SubTaskCounterTarget<ConditionQuestClaim>, public ISubTaskItem {
public:
    using SubTaskCounterTarget::SubTaskCounterTarget;
};

class SubTaskCompleteOrders final : public SubTaskCounterTarget<ConditionCompleteOrders>, public ISubTaskItem {
public:
    using SubTaskCounterTarget::SubTaskCounterTarget;
};

class SubTaskSendGift final : public SubTaskCounter<ConditionSendGift> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskFertilizeCrop final : public SubTaskCounter<ConditionFertilizeCrop> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskUnlockFarmExpansion final : public SubTaskCounterTarget<ConditionUnlockFarmExpansion>, public ISubTaskItem {
public:
    using SubTaskCounterTarget::SubTaskCounterTarget;
};

class SubTaskFillCargoCrate final : public SubTaskCounter<ConditionFillCargoCrate> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskCompleteCargoBoat final : public SubTaskCounter<ConditionCompleteCargoBoat> {
public:
    using SubTaskCounter::SubTaskCounter;
};

// Its condition is included from quests/records, while the other conditions used here come from
// quests/conditions.
class SubTaskObjectsInsideArea final : public SubTaskCounter<ConditionObjectsInsideArea> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskAskForCargoHelp final : public SubTaskCounter<ConditionAskForCargoHelp> {
public:
    using SubTaskCounter::SubTaskCounter;
};

// Shares no code with SubTaskFillCargoCrate beyond the base template, so a change to one does not
// reach the other.
class SubTaskFillFriendCargoCrate final : public SubTaskCounter<ConditionFillFriendCargoCrate> {
public:
    using SubTaskCounter::SubTaskCounter;
};

// A plain counter, unlike SubTaskStartProduction, which also prices the missing productions for a
// skip.
class SubTaskCollectProduction final : public SubTaskCounter<ConditionCollectProduction> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskSpendEnergy final : public SubTaskCounter<ConditionSpendEnergy> {
public:
    using SubTaskCounter::SubTaskCounter;
};

// Uses SubTaskCounter, whereas SubTaskCompleteQuest uses SubTaskCounterTarget; the two are not
// interchangeable for code that depends on the base.
class SubTaskCompleteMapQuest final : public SubTaskCounter<ConditionCompleteMapQuest> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskGetOrderboardChest final : public SubTaskCounterTarget<ConditionGetOrderboardChest>, public ISubTaskItem {
public:
    using SubTaskCounterTarget::SubTaskCounterTarget;
};

class SubTaskUseFarmBuff final : public SubTaskCounterTarget<ConditionUseFarmBuff>, public ISubTaskItem {
public:
    using SubTaskCounterTarget::SubTaskCounterTarget;
};

class SubTaskBuildingUpgrade final : public SubTaskCounter<ConditionBuildingUpgrade> {
public:
    using SubTaskCounter::SubTaskCounter;
};

class SubTaskEnterArea final : public SubTaskCounter<ConditionEnterArea> {
public:
    using SubTaskCounter::SubTaskCounter;
};

// The other kind here on SubTaskCounterTarget without ISubTaskItem.
class SubTaskPlaceDecoration final : public SubTaskCounterTarget<ConditionPlaceDecoration> {
public:
    using SubTaskCounterTarget::SubTaskCounterTarget;
};

}  // namespace tolvan
