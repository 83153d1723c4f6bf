/*
 * Fills a rule table by calling the registration function of each feature in turn, all on the same
 * table.
 */
#include "testserver/game/RuleTable.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

// A new feature's registration function has to be called here as well as declared in Rules.h, or
// this call leaves its requests without a rule. Helpers declared there, such as HarvestInteraction
// and PlotOrSiteInteraction, are not called here because they handle a request instead of
// registering a rule.
void RegisterAllRules(RuleTable& table) {
    RegisterTimeRules(table);
    RegisterSceneRules(table);
    RegisterTravelRules(table);
    RegisterMovementRules(table);
    RegisterExpansionRules(table);
    RegisterVoucherRules(table);
    RegisterAccountRules(table);
    RegisterEnergyRules(table);
    RegisterRoomRules(table);
    RegisterBuildingRules(table);
    RegisterUpgradeRules(table);
    RegisterRewardRules(table);
    RegisterAppearanceRules(table);
    RegisterCompanionRules(table);
    RegisterFarmerRules(table);
    RegisterPlacementRules(table);
    RegisterShopRules(table);
    RegisterLimitedShopRules(table);
    RegisterSlotShopRules(table);
    RegisterPaymentRules(table);
    RegisterCharacterRules(table);
    RegisterProductionRules(table);
    RegisterCraftingRules(table);
    RegisterFarmBuffRules(table);
    RegisterComboRules(table);
    RegisterHarvestRules(table);
    RegisterFishingRules(table);
    RegisterMinigameRules(table);
    RegisterStorageRules(table);
    RegisterNpcRules(table);
    RegisterProgressionRules(table);
    RegisterPlotRules(table);
    RegisterEventRules(table);
    RegisterSocialRules(table);
    RegisterMailRules(table);
    RegisterGiftingRules(table);
    RegisterOrderRules(table);
    RegisterQuestRules(table);
    RegisterCargoRules(table);
    RegisterCheatRules(table);
}

}  // namespace tolvan::testserver
