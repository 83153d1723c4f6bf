#pragma once

#include <cstdint>
#include <vector>

#include "protocol/CargoModule.h"

namespace tolvan {

// One pier as the server last sent it: its owner and its boats with their crates.
class Cargoboard {
public:
    std::vector<protocol::CargoModule> Cargos;
    int64_t OwnerPlayerId = 0;

    // The board belongs to the player himself, not to the friend he visits.
    bool IsMyCargoboard() const;
    // The boat at that pier position; null when the position is locked.
    protocol::CargoModule* GetCargoByIndex(int32_t cargoIndex);
    const protocol::CargoModule* GetCargoByIndex(int32_t cargoIndex) const;
    // The boat is away: the server time is before its return time.
    static bool IsCargoOnCooldown(const protocol::CargoModule& cargoModule);
    // Some crate of some boat asks friends for help.
    bool IsRequestingHelp() const;
    // Something to do at the pier: a returned boat's crate holds its rewards, or an empty
    // crate can be filled from what the player owns. Boats without crates are passed over.
    bool AnyCrateToAttend() const;
};

}  // namespace tolvan
