#pragma once

#include <cstdint>

namespace tolvan {

// The player's energy.
class Energy {
public:
    Energy() = default;

    void SetEnergy(int32_t newEnergy) { CurrentEnergy = newEnergy; }

    int32_t CurrentEnergy = 0;
    int64_t LastEnergyRestore = 0;  // server time
    int32_t FreeEnergyRefills = 0;
};

}  // namespace tolvan
