#pragma once

#include <cstdint>
#include <optional>

#include "protocol/EnergyUpdateResponseModule.h"

namespace tolvan {

// The player's energy.
class Energy {
public:
    using Reason = protocol::EnergyUpdateResponseModule::Reason;

    Energy() = default;

    // Sets the energy. With the reason `AUTOREGENERATION` the restore time is stamped and
    // `EnergyRegenerating` posted; without a reason the change is not regeneration.
    // Always posts `EnergySet` with old, new and maximum energy.
    void SetEnergy(int32_t newEnergy, std::optional<Reason> reason = std::nullopt);

    int32_t CurrentEnergy = 0;
    int32_t MaxEnergy = 0;
    int64_t LastEnergyRestore = 0;  // server time
    int32_t FreeEnergyRefills = 0;
};

// Payload of `EnergySet`.
struct EnergySetEventData {
    int32_t OldEnergy = 0;
    int32_t NewEnergy = 0;
    int32_t MaxEnergy = 0;
    std::optional<Energy::Reason> Reason;
};

}  // namespace tolvan
