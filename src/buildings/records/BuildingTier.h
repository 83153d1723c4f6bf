#pragma once

// The tiers of an upgradable building: what each costs and gives, and the models each
// tier shows per variant.

#include <cstdint>
#include <string>
#include <vector>

#include "economy/records/Price.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "world/desc/DropTableEntry.h"

namespace tolvan {

enum class BuildingUpgradeStat : int32_t { NONE = 0, STORAGE_CAPACITY = 1, ROOMS = 2 };

class BuildingTier {
public:
    int32_t minPlayerLevel = 0;
    Price upgradeCost;
    DropTableEntry upgradeReward;
    // The tier's value of the desc's upgradeStat.
    int32_t upgradeValue = 0;
};

class BuildingTierVariant {
public:
    int32_t Variant = 0;
    engine::Template Model;
};

// The models of one tier.
class BuildingTierVariantGroup {
public:
    std::string CommentText;
    engine::SpriteRef OverrideIcon;
    std::vector<BuildingTierVariant> tierVariants;
};

}  // namespace tolvan
