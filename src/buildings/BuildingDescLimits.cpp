// The building record's answers that depend on the player: its level, its unlocked extra
// copies and its own buildings in the scene. They live beside the models they read rather
// than with the records, which know no player.

#include "buildings/BuildingStatistics.h"
#include "buildings/records/BuildingDesc.h"
#include "core/Game.h"
#include "economy/PlayerExp.h"
#include "economy/UnlockInventory.h"
#include "quests/DescProgression.h"

namespace tolvan {

int32_t BuildingDesc::GetLimit() const {
    const int32_t level = Game::PlayerExp().Level();
    if (level < levelRequirement) return 0;
    const int32_t limit = placementLimits.GetLimitForLevel(level);
    if (limit == -1) return limit;
    return limit + Game::UnlockInventory().Get(id);
}

int32_t BuildingDesc::GetNextUnlockLevel() const {
    const int32_t level = Game::PlayerExp().Level();
    if (level < levelRequirement) return levelRequirement;
    for (const LevelLimit& row : placementLimits.limits) {
        if (row.level > level) return row.level;
    }
    return -1;
}

bool BuildingDesc::IsNewInBuildMenu() const {
    const int32_t value = Game::DescProgression().GetValue(id);
    const int32_t shownLimit = value < BuildMenuTappedMarker ? value : value - BuildMenuTappedMarker;
    const int32_t limit = GetLimit();
    if (shownLimit >= limit) return false;
    return Game::BuildingStatistics().GetBuildingCount(id) < limit;
}

int32_t BuildingDesc::GetBuildMenuSorting(bool isPreselectedBuilding) const {
    if (isPreselectedBuilding) return -2;
    if (IsNewInBuildMenu()) return -1;
    if (Game::BuildingStatistics().GetBuildingCount(id) < GetLimit()) return levelRequirement;
    if (const int32_t next = GetNextUnlockLevel(); next != -1) return next;
    return placementLimits.limits.empty() ? -1 : placementLimits.limits.back().level;
}

const ScalingBuildingProps* BuildingDesc::GetProps() const {
    return GetPropsForCount(Game::BuildingStatistics().GetBuildingCount(id));
}

}  // namespace tolvan
