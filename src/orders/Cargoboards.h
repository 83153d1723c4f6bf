#pragma once

#include <cstdint>
#include <vector>

#include "protocol/CargoEntryUpdateResponseModule.h"
#include "protocol/CargoSetAnimationStartedResponseModule.h"
#include "protocol/CargoboardUpdateResponseModule.h"

namespace tolvan {

// The cargo board: its owner and its boats with their crates.
class Cargoboards {
public:
    Cargoboards() = default;

    // Posts `OnCargoFilled` with the new boat for each boat that was at the pier and is now
    // away, while the old boats are still on the board; then replaces owner and boats and
    // posts `CargoboardUpdate`.
    void Update(const protocol::CargoboardUpdateResponseModule& message);
    // The boat is away: the server time is before its return time.
    static bool IsCargoOnCooldown(const protocol::CargoModule& cargo);
    // Replaces one crate; indices outside the board or an empty crate are logged and
    // change nothing. Posts `CargoboardUpdate` and `CargoEntryUpdate`.
    void UpdateSlot(const protocol::CargoEntryUpdateResponseModule& message);
    void UpdateAnimationStarted(const protocol::CargoSetAnimationStartedResponseModule& message);

    int64_t OwnerId = 0;
    std::vector<protocol::CargoModule> Cargos;
};

}  // namespace tolvan
