/*
 * Chooses the model of a tiered building. GetOverrideModel takes tier and variant from the spawn
 * and instantiates what GetVariant picks, while GetVariant searches the tier's group and falls
 * back to the base class's variant. Variants made for a tier are stored in tierVariantCache, which
 * is filled from a const method.
 */
#include "buildings/records/UpgradableBuildingDesc.h"

#include "engine/app/Log.h"
#include "protocol/UpgradableBuildingSpawnModule.h"

namespace tolvan {

engine::GameObject* UpgradableBuildingDesc::GetOverrideModel(const protocol::ObjectSpawnModule& spawn) const {
    const auto* upgradable = protocol::moduleCast<protocol::UpgradableBuildingSpawnModule>(&spawn);
    if (upgradable == nullptr) return BuildingDesc::GetOverrideModel(spawn);
    const BuildingVariant* chosen = GetVariant(upgradable->upgradeTier, upgradable->variant);
    // A missing variant or an empty model gives null, not a default object.
    return chosen != nullptr && !chosen->Model.empty() ? chosen->Model.Instantiate() : nullptr;
}

const BuildingVariant* UpgradableBuildingDesc::GetVariant(int32_t tier, int32_t variant) const {
    if (tier <= 0) return BuildingDesc::GetVariant(0, variant);
    if (tier > static_cast<int32_t>(TierVariants.size())) {
        engine::Debug::LogWarningFormat(
            "{}: has tier: {} but there are only {} Tier Variants. FIXME: Add missing Tier Variants!", name, tier,
            TierVariants.size());
        return BuildingDesc::GetVariant(0, variant);
    }
    // Tier 3 reads index 2; the two checks above keep the index in range.
    const BuildingTierVariantGroup& group = TierVariants[static_cast<std::size_t>(tier - 1)];
    for (const BuildingTierVariant& entry : group.tierVariants) {
        if (entry.Variant != variant) continue;
        if (entry.Model.empty()) {
            engine::Debug::LogWarningFormat(
                "{}: could not find the MODEL for variant: {} in the tier variants with index: {}. FIXME: Add "
                "missing variant! Fallback to base variant",
                name, variant, tier - 1);
            // A later entry with the same key may still have a model, so the search goes on.
            continue;
        }
        const BuildingVariant* base = BuildingDesc::GetVariant(0, variant);
        // Map nodes keep their address when others are added, so pointers returned earlier stay
        // valid; asking again for the same pair refills the same node.
        BuildingVariant& made = tierVariantCache[{tier, variant}];
        made.variant = variant;
        made.Model = entry.Model;
        made.size = base != nullptr ? base->size : engine::Vector2Int();
        return &made;
    }
    engine::Debug::LogWarningFormat(
        "{}: could not find the VARIANT {} in the Tier Variants with index: {}. FIXME: Add missing variant! Fallback "
        "to base variant",
        name, variant, tier - 1);
    return BuildingDesc::GetVariant(0, variant);
}

}  // namespace tolvan
