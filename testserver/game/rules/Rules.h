#pragma once

// The rule files, one per feature (testserver/game/rules/<feature>.cpp); each registers a
// rule for every request class of its feature.

namespace tolvan::testserver {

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
void RegisterAppearanceRules(RuleTable& table);
void RegisterCompanionRules(RuleTable& table);
void RegisterFarmerRules(RuleTable& table);
void RegisterPlacementRules(RuleTable& table);
void RegisterShopRules(RuleTable& table);
void RegisterNpcRules(RuleTable& table);

// All of the above, in this order.
void RegisterAllRules(RuleTable& table);

}  // namespace tolvan::testserver
