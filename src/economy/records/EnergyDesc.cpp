/*
 * Reads the energy limit from the level table at the level the IPlayerLevel port reports, or gives
 * 0 when the port yields none.
 */
#include "economy/records/EnergyDesc.h"

#include "economy/records/IPlayerLevel.h"

namespace tolvan {

int32_t EnergyDesc::GetLimitForCurrentLevel() const {
    const IPlayerLevel* level = IPlayerLevel::Reach("EnergyDesc");
    return level != nullptr ? maxCapacityLimit.GetLimitForLevel(level->Level()) : 0;
}

}  // namespace tolvan
