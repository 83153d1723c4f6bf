#pragma once

// The rule files, one per feature (testserver/game/rules/<feature>.cpp); each registers a
// rule for every request class of its feature.

#include <cstdint>

namespace tolvan::protocol {
class InteractionRequestModule;
}

namespace tolvan::testserver {

class GameSession;
struct SceneObject;
class RuleTable;

void RegisterTimeRules(RuleTable& table);
void RegisterSceneRules(RuleTable& table);
void RegisterTravelRules(RuleTable& table);
void RegisterMovementRules(RuleTable& table);
void RegisterExpansionRules(RuleTable& table);
void RegisterVoucherRules(RuleTable& table);
void RegisterAccountRules(RuleTable& table);
void RegisterEnergyRules(RuleTable& table);
void RegisterRoomRules(RuleTable& table);
void RegisterBuildingRules(RuleTable& table);
void RegisterUpgradeRules(RuleTable& table);
void RegisterRewardRules(RuleTable& table);
// Opens the chest for the player: its contents granted and named in the chest message, no
// reward list; the balances and the storage follow.
void GrantChest(GameSession& session, std::int32_t chestDescId);
void RegisterAppearanceRules(RuleTable& table);
void RegisterCompanionRules(RuleTable& table);
void RegisterFarmerRules(RuleTable& table);
void RegisterPlacementRules(RuleTable& table);
void RegisterShopRules(RuleTable& table);
void RegisterLimitedShopRules(RuleTable& table);
void RegisterSlotShopRules(RuleTable& table);
void RegisterPaymentRules(RuleTable& table);
void RegisterCharacterRules(RuleTable& table);
void RegisterProductionRules(RuleTable& table);
void RegisterCraftingRules(RuleTable& table);
void RegisterFarmBuffRules(RuleTable& table);
void RegisterComboRules(RuleTable& table);
void RegisterHarvestRules(RuleTable& table);
void RegisterStorageRules(RuleTable& table);
void RegisterProgressionRules(RuleTable& table);
void RegisterEventRules(RuleTable& table);
void RegisterSocialRules(RuleTable& table);
void RegisterMailRules(RuleTable& table);
void RegisterGiftingRules(RuleTable& table);
void RegisterOrderRules(RuleTable& table);
void RegisterQuestRules(RuleTable& table);
void RegisterCargoRules(RuleTable& table);
// Cheats, for developer accounts only.
void RegisterCheatRules(RuleTable& table);

// One request class has one rule; the interaction request's (buildings) hands harvestable
// objects to the harvest rule first: false when the object is none.
bool HarvestInteraction(GameSession& session, const protocol::InteractionRequestModule& request);

// The end of a harvest on the server clock: energy, the object's state, loot, and an empty
// participant list for a shared harvest.
void FinishHarvest(GameSession& session, std::int32_t objId, const char* drops = "dropEntries");

// A fishing spot's interaction that passed the harvest's checks: the farmer fishes when it
// stands by the water, and the spot waits for the cast (fishing rules).
void StartFishing(GameSession& session, SceneObject& spot);
void RegisterFishingRules(RuleTable& table);
void RegisterMinigameRules(RuleTable& table);
void RegisterNpcRules(RuleTable& table);
// Plots and construction sites; the interaction request hands them to PlotOrSiteInteraction.
void RegisterPlotRules(RuleTable& table);
bool PlotOrSiteInteraction(GameSession& session, const protocol::InteractionRequestModule& request);

// All of the above, in this order.
void RegisterAllRules(RuleTable& table);

}  // namespace tolvan::testserver
