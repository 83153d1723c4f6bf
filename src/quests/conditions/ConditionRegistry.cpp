/*
 * Describes the condition classes to the engine's type registry by name, base type and added
 * fields. RegisterConditionTypes registers the four shared bases first, then the concrete kinds
 * through RegisterKind, all inside one static initializer. A field is listed once, on the class
 * that declares it, and the base links tie the kinds to the shared fields. A new kind is added
 * with a line of its own that names its base.
 */
#include "quests/conditions/ConditionRegistry.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/conditions/BuildingConditions.h"
#include "quests/records/ConditionObjectsInsideArea.h"
#include "quests/conditions/ConditionReachFriendLevel.h"
#include "quests/conditions/ConditionReachPlayerLevel.h"
#include "quests/conditions/ConditionStartProduction.h"
#include "quests/conditions/ConditionUpgradeTool.h"
#include "quests/conditions/FlowConditions.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/conditions/OrderConditions.h"
#include "quests/conditions/SocialConditions.h"

namespace tolvan {

namespace {

// Registers T under "Tolvan." plus `name`, so "ConditionVoid" becomes "Tolvan.ConditionVoid", and
// links it to Base. The builder is returned so that a kind with fields can chain them. The name is
// a separate string: renaming the class does not change it, and a mistyped one still compiles.
template <class T, class Base>
engine::TypeBuilder<T> RegisterKind(const char* name) {
    // The `template` keyword is required because the builder's type depends on T; without it the
    // `<` would be parsed as a comparison.
    return engine::TypeRegistry::Register<T>(std::string("Tolvan.") + name).template Base<Base>();
}

}  // namespace

void RegisterConditionTypes() {
    // A local static is initialized on the first call alone, and the language makes concurrent
    // first calls wait for it. Repeated calls therefore register nothing twice.
    static const bool registered = [] {
        engine::TypeRegistry::Register<Condition>("Tolvan.Condition")
            .Field("conditionType", &Condition::conditionType)
            .Field("conditionLoca", &Condition::conditionLoca);
        // targetCount sits here, on the base shared by the kinds with and without a target.
        engine::TypeRegistry::Register<CounterCondition>("Tolvan.CounterCondition")
            .Base<Condition>()
            .Field("targetCount", &CounterCondition::targetCount);
        // Adds the one desc id that kinds such as ConditionBuildingOwned count against. Kinds
        // linked to this base need no target field of their own.
        engine::TypeRegistry::Register<CounterTargetCondition>("Tolvan.CounterTargetCondition")
            .Base<CounterCondition>()
            .Field("targetDescId", &CounterTargetCondition::targetDescId);
        // Adds no field; it is registered so that the kinds without a target have their own base
        // to link to.
        engine::TypeRegistry::Register<CounterNoTargetCondition>("Tolvan.CounterNoTargetCondition").Base<CounterCondition>();
        RegisterKind<ConditionBuildingOwned, CounterTargetCondition>("ConditionBuildingOwned");
        RegisterKind<ConditionBuildingInteraction, CounterTargetCondition>("ConditionBuildingInteraction");
        RegisterKind<ConditionBuildingUpgrade, CounterTargetCondition>("ConditionBuildingUpgrade");
        RegisterKind<ConditionConstruct, CounterTargetCondition>("ConditionConstruct");
        RegisterKind<ConditionConstructionSiteOwned, CounterTargetCondition>("ConditionConstructionSiteOwned");
        RegisterKind<ConditionPlaceDecoration, CounterTargetCondition>("ConditionPlaceDecoration");
        RegisterKind<ConditionUnlockFarmExpansion, CounterTargetCondition>("ConditionUnlockFarmExpansion");
        // Two ids are needed here, the object and the area, so the kind links to CounterCondition
        // directly and lists both instead of using the single targetDescId.
        RegisterKind<ConditionObjectsInsideArea, CounterCondition>("ConditionObjectsInsideArea")
            .Field("objectDescId", &ConditionObjectsInsideArea::objectDescId)
            .Field("areaDescId", &ConditionObjectsInsideArea::areaDescId);
        // targetLevel is separate from the inherited targetCount: the level is what has to be
        // reached, the count belongs to the counter.
        RegisterKind<ConditionReachFriendLevel, CounterNoTargetCondition>("ConditionReachFriendLevel")
            .Field("targetLevel", &ConditionReachFriendLevel::targetLevel);
        // The field has the same name as in the friend-level kind, but each class declares its own
        // member, so each must be listed.
        RegisterKind<ConditionReachPlayerLevel, CounterNoTargetCondition>("ConditionReachPlayerLevel")
            .Field("targetLevel", &ConditionReachPlayerLevel::targetLevel);
        RegisterKind<ConditionStartProduction, CounterTargetCondition>("ConditionStartProduction");
        // Another kind linked straight to CounterCondition: it is described by a tool type and a
        // level, not by a target desc id.
        RegisterKind<ConditionUpgradeTool, CounterCondition>("ConditionUpgradeTool")
            .Field("toolType", &ConditionUpgradeTool::toolType)
            .Field("targetLevel", &ConditionUpgradeTool::targetLevel);
        RegisterKind<ConditionCompleteQuest, CounterTargetCondition>("ConditionCompleteQuest");
        RegisterKind<ConditionQuestClaim, CounterTargetCondition>("ConditionQuestClaim");
        // This kind and ConditionVoid link to CounterCondition itself, so neither a target id nor
        // a field of their own is registered for them.
        RegisterKind<ConditionTextOnly, CounterCondition>("ConditionTextOnly");
        RegisterKind<ConditionVoid, CounterCondition>("ConditionVoid");
        RegisterKind<ConditionTravelTo, CounterTargetCondition>("ConditionTravelTo");
        RegisterKind<ConditionEnterArea, CounterTargetCondition>("ConditionEnterArea");
        RegisterKind<ConditionDialogue, CounterTargetCondition>("ConditionDialogue");
        // The base changes from line to line, as with this kind between targeted ones, so it has
        // to be checked against the class declaration when a line is copied.
        RegisterKind<ConditionCompleteMapQuest, CounterNoTargetCondition>("ConditionCompleteMapQuest");
        RegisterKind<ConditionItemSilo, CounterTargetCondition>("ConditionItemSilo");
        RegisterKind<ConditionItemPickup, CounterTargetCondition>("ConditionItemPickup");
        RegisterKind<ConditionBuyProduct, CounterTargetCondition>("ConditionBuyProduct");
        RegisterKind<ConditionCrafting, CounterTargetCondition>("ConditionCrafting");
        RegisterKind<ConditionUseFarmBuff, CounterTargetCondition>("ConditionUseFarmBuff");
        RegisterKind<ConditionCollectProduction, CounterNoTargetCondition>("ConditionCollectProduction");
        RegisterKind<ConditionSpendEnergy, CounterNoTargetCondition>("ConditionSpendEnergy");
        RegisterKind<ConditionFertilizeCrop, CounterNoTargetCondition>("ConditionFertilizeCrop");
        RegisterKind<ConditionPlantSeed, CounterTargetCondition>("ConditionPlantSeed");
        RegisterKind<ConditionInteraction, CounterTargetCondition>("ConditionInteraction");
        RegisterKind<ConditionFindObjects, CounterTargetCondition>("ConditionFindObjects");
        RegisterKind<ConditionTreasureFinding, CounterTargetCondition>("ConditionTreasureFinding");
        RegisterKind<ConditionComboMinigame, CounterTargetCondition>("ConditionComboMinigame");
        RegisterKind<ConditionCompleteOrders, CounterTargetCondition>("ConditionCompleteOrders");
        RegisterKind<ConditionGetOrderboardChest, CounterTargetCondition>("ConditionGetOrderboardChest");
        RegisterKind<ConditionFillCargoCrate, CounterNoTargetCondition>("ConditionFillCargoCrate");
        RegisterKind<ConditionCompleteCargoBoat, CounterNoTargetCondition>("ConditionCompleteCargoBoat");
        RegisterKind<ConditionAskForCargoHelp, CounterNoTargetCondition>("ConditionAskForCargoHelp");
        RegisterKind<ConditionFillFriendCargoCrate, CounterNoTargetCondition>("ConditionFillFriendCargoCrate");
        RegisterKind<ConditionFriendAdd, CounterNoTargetCondition>("ConditionFriendAdd");
        RegisterKind<ConditionFriendExpGained, CounterNoTargetCondition>("ConditionFriendExpGained");
        RegisterKind<ConditionMeetPlayer, CounterNoTargetCondition>("ConditionMeetPlayer");
        RegisterKind<ConditionHarvestTogether, CounterTargetCondition>("ConditionHarvestTogether");
        RegisterKind<ConditionInviteFriendToZone, CounterTargetCondition>("ConditionInviteFriendToZone");
        RegisterKind<ConditionFinishQuestTogether, CounterNoTargetCondition>("ConditionFinishQuestTogether");
        RegisterKind<ConditionSendGift, CounterNoTargetCondition>("ConditionSendGift");
        RegisterKind<ConditionUseEmote, CounterNoTargetCondition>("ConditionUseEmote");
        RegisterKind<ConditionCharacterModification, CounterNoTargetCondition>("ConditionCharacterModification");
        // The value carries no result; the lambda returns something so that it can initialize the
        // static.
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
