#include "economy/records/EnergyDesc.h"

#include "core/Game.h"
#include "economy/PlayerExp.h"

namespace tolvan {

int32_t EnergyDesc::GetLimitForCurrentLevel() const {
    return maxCapacityLimit.GetLimitForLevel(Game::PlayerExp().Level());
}

}  // namespace tolvan
