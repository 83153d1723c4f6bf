#pragma once

#include "orders/Cargoboard.h"
#include "protocol/CargoEntryUpdateResponseModule.h"
#include "protocol/CargoSetAnimationStartedResponseModule.h"
#include "protocol/CargoboardUpdateResponseModule.h"

namespace tolvan {

// The one pier the client holds: the player's own or that of the friend he visits.
class Cargoboards {
public:
    Cargoboards() = default;

    // Posts `OnCargoFilled` with the new boat for each boat that was at the pier and is now
    // away, while the old boats are still on the board; then replaces owner and boats and
    // posts `CargoboardUpdate`.
    void Update(const protocol::CargoboardUpdateResponseModule& module);
    // Replaces one crate; indices outside the board are logged and change nothing. Posts
    // `CargoboardUpdate` and `CargoEntryUpdate` in every case but a message without a crate
    // or one for another player's board, which are logged and dropped.
    void UpdateSlot(const protocol::CargoEntryUpdateResponseModule& module);
    // The server confirmed that the boat's arrival was played.
    void UpdateAnimationStarted(const protocol::CargoSetAnimationStartedResponseModule& module);

    Cargoboard Data;
};

}  // namespace tolvan
