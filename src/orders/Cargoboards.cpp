#include "orders/Cargoboards.h"

#include <string>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"

namespace tolvan {

void Cargoboards::Update(const protocol::CargoboardUpdateResponseModule& module) {
    // Told while the old boats are still on the board, so a listener can compare with them.
    // The comparison runs on a copy: a listener may replace the board while it is told.
    const Cargoboard previous = Data;
    for (const protocol::CargoModule& cargo : module.cargos) {
        const protocol::CargoModule* before = previous.GetCargoByIndex(cargo.cargoIndex);
        if (before != nullptr && !Cargoboard::IsCargoOnCooldown(*before) && Cargoboard::IsCargoOnCooldown(cargo))
            Game::EventBus().Post<TolvanEvent::OnCargoFilled>(cargo);
    }
    Data.OwnerPlayerId = module.ownerId;
    Data.Cargos.assign(module.cargos.begin(), module.cargos.end());
    Game::EventBus().Post<TolvanEvent::CargoboardUpdate>();
}

void Cargoboards::UpdateSlot(const protocol::CargoEntryUpdateResponseModule& module) {
    // A message without its crate carries nothing to tell: it is dropped like other empty records.
    if (module.entry.empty()) {
        engine::Debug::LogWarning("Cargoboards.UpdateSlot: empty crate " + std::to_string(module.slotIndex) +
                                  " on boat " + std::to_string(module.cargoIndex) + "; skipped");
        return;
    }
    // A late crate of a board no longer shown would land on the other player's boat.
    if (module.ownerId != Data.OwnerPlayerId) {
        engine::Debug::LogError("Tried updating cargo of player " + std::to_string(module.ownerId) +
                                ", but the board shown is that of player " + std::to_string(Data.OwnerPlayerId));
        return;
    }
    protocol::CargoModule* cargo = Data.GetCargoByIndex(module.cargoIndex);
    if (cargo == nullptr) {
        engine::Debug::LogError("Tried updating cargo, but cargo index is out of bounds: " +
                                std::to_string(module.cargoIndex) + ", arrayLength: " +
                                std::to_string(Data.Cargos.size()));
    } else if (module.slotIndex < 0 || static_cast<std::size_t>(module.slotIndex) >= cargo->slots.size()) {
        engine::Debug::LogError("Tried updating cargo, but slot index is out of bounds: " +
                                std::to_string(module.slotIndex) + ", arrayLength: " +
                                std::to_string(cargo->slots.size()));
    } else {
        cargo->slots[static_cast<std::size_t>(module.slotIndex)] = *module.entry;
    }
    Game::EventBus().Post<TolvanEvent::CargoboardUpdate>();
    Game::EventBus().Post<TolvanEvent::CargoEntryUpdate>(module.cargoIndex);
}

void Cargoboards::UpdateAnimationStarted(const protocol::CargoSetAnimationStartedResponseModule& module) {
    for (protocol::CargoModule& cargo : Data.Cargos)
        if (cargo.cargoIndex == module.cargoIndex) cargo.animationStarted = true;
}

}  // namespace tolvan
