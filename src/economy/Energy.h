#pragma once

// The player's energy as the server last reported it. The server regenerates and spends
// it; the client only mirrors the value, the time of the last regeneration step and the
// free refills, and answers what the head-up display and the interactions ask.

#include <cstdint>
#include <memory>
#include <optional>

#include "protocol/EnergyUpdateResponseModule.h"

namespace tolvan {

class EnergyDesc;

class Energy {
public:
    using Reason = protocol::EnergyUpdateResponseModule::Reason;

    Energy() = default;

    // Sets the energy. With the reason `AUTOREGENERATION` the restore time is stamped and
    // `EnergyRegenerating` posted; without a reason the change is not regeneration.
    // Always posts `EnergySet` with old, new and maximum energy.
    void SetEnergy(int32_t newEnergy, std::optional<Reason> reason = std::nullopt);

    bool IsExhausted() const { return CurrentEnergy <= 0; }
    // The energy limit of the player's level from the client's energy record; 0 without
    // the record or its table.
    int32_t MaxEnergy() const;
    // What a refill adds: up to the limit, never below 0 (energy above the limit is kept
    // as the server sent it, and owes nothing).
    int32_t MissingEnergy() const;
    // The refill's premium price shown before the server charges it: the missing energy in
    // premium currency, 0 while free refills are left.
    int32_t RefillPrice() const;
    // Milliseconds to the next regeneration step on the server clock, counted from the last
    // one every `restoreInterval`; none when the record restores nothing (no record or an
    // interval of 0 or less).
    std::optional<int64_t> TimeToNextRestore() const;
    static std::optional<int64_t> TimeToNextRestore(int64_t now, int64_t lastRestore, int64_t restoreInterval);

    // The client's energy record from the design database; null before it is loaded.
    static std::shared_ptr<const EnergyDesc> Desc();

    int32_t CurrentEnergy = 0;
    int64_t LastEnergyRestore = 0;  // server time
    int32_t FreeEnergyRefills = 0;
};

// Payload of `EnergySet`.
struct EnergyChangeData {
    int32_t OldEnergy = 0;
    int32_t NewEnergy = 0;
    int32_t MaxEnergy = 0;
    std::optional<Energy::Reason> Reason;
};

}  // namespace tolvan
