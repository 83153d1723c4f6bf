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

    // Replaces owner and boats; posts `OnCargoFilled` with the index of a boat that has
    // just left (its return time moved on), then `CargoboardUpdate`.
    void Update(const protocol::CargoboardUpdateResponseModule& message);
    // Replaces one crate; indices outside the board or an empty crate are logged and
    // change nothing. Posts `CargoboardUpdate` and `CargoEntryUpdate`.
    void UpdateSlot(const protocol::CargoEntryUpdateResponseModule& message);
    void UpdateAnimationStarted(const protocol::CargoSetAnimationStartedResponseModule& message);

    int64_t OwnerId = 0;
    std::vector<protocol::CargoModule> Cargos;
};

}  // namespace tolvan
