#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "buildings/records/BuildingTier.h"
#include "buildings/records/UiBuildingDesc.h"

namespace tolvan {

// A UI building with tiers; its model follows the tier the server reports.
class UpgradableBuildingDesc : public UiBuildingDesc {
public:
    // Index = tier.
    std::vector<BuildingTier> buildingTiers;
    BuildingUpgradeStat upgradeStat = BuildingUpgradeStat::NONE;
    // Group i holds the models of tier i + 1.
    std::vector<BuildingTierVariantGroup> TierVariants;
    std::string upgradeLocaDescription;

    std::string ViewType() const override { return "Tolvan.UpgradableBuildingView"; }

    // A new instance of the model of the spawn's tier and variant.
    engine::GameObject* GetOverrideModel(const protocol::ObjectSpawnModule& spawn) const override;
    // Tier 0 and tiers without models answer with the base variant (the latter warned);
    // otherwise a variant with the tier's model and the base variant's footprint.
    const BuildingVariant* GetVariant(int32_t tier, int32_t variant) const override;

private:
    // The variants made for a tier, by (tier, key), kept so that callers may hold them.
    mutable std::map<std::pair<int32_t, int32_t>, BuildingVariant> tierVariantCache;
};

}  // namespace tolvan
