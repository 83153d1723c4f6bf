/*
 * Answers questions about one pier by walking its stored boats and crates afresh on each call, so
 * no derived state has to be kept in step when the lists change.
 */
#include "orders/Cargoboard.h"

#include "core/Account.h"
#include "core/Game.h"
#include "net/time/ServerTime.h"

namespace tolvan {

bool Cargoboard::IsMyCargoboard() const { return OwnerPlayerId == Game::Account().MyPlayerId; }

protocol::CargoModule* Cargoboard::GetCargoByIndex(int32_t cargoIndex) {
    for (protocol::CargoModule& cargo : Cargos)
        if (cargo.cargoIndex == cargoIndex) return &cargo;
    return nullptr;
}

const protocol::CargoModule* Cargoboard::GetCargoByIndex(int32_t cargoIndex) const {
    // The cast only lets the search above be reused; that overload changes nothing on the board.
    return const_cast<Cargoboard*>(this)->GetCargoByIndex(cargoIndex);
}

bool Cargoboard::IsCargoOnCooldown(const protocol::CargoModule& cargoModule) {
    return ServerTime::GetCurrentServerTime() < cargoModule.returnTime;
}

bool Cargoboard::IsRequestingHelp() const {
    for (const protocol::CargoModule& cargo : Cargos)
        for (const protocol::CargoEntryModule& crate : cargo.slots)
            if (crate.allowHelp) return true;
    return false;
}

bool Cargoboard::AnyCrateToAttend() const {
    using CargoState = protocol::CargoEntryModule::CargoState;
    const int64_t now = ServerTime::GetCurrentServerTime();
    for (const protocol::CargoModule& cargo : Cargos)
        for (const protocol::CargoEntryModule& crate : cargo.slots) {
            // Strictly later than the return time: with a return time of 5000, a ready crate
            // counts from 5001.
            if (crate.state == CargoState::REWARD_READY && cargo.returnTime < now) return true;
            // Owning exactly the crate's amount is enough.
            if (crate.state == CargoState::EMPTY && Game::GetOwnedAmount(crate.descId) >= crate.amount) return true;
        }
    return false;
}

}  // namespace tolvan
