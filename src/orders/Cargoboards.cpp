#include "orders/Cargoboards.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "net/time/ServerTime.h"

namespace tolvan {

namespace {
protocol::CargoModule* FindCargo(std::vector<protocol::CargoModule>& cargos, int32_t cargoIndex) {
    for (auto& cargo : cargos) {
        if (cargo.cargoIndex == cargoIndex) return &cargo;
    }
    return nullptr;
}
}  // namespace

bool Cargoboards::IsCargoOnCooldown(const protocol::CargoModule& cargo) {
    return ServerTime::GetCurrentServerTime() < cargo.returnTime;
}

void Cargoboards::Update(const protocol::CargoboardUpdateResponseModule& message) {
    // Told while the old boats are still on the board, so a listener can compare with them.
    // The comparison runs on a copy: a listener may replace the board while it is told.
    std::vector<protocol::CargoModule> previous = Cargos;
    for (const protocol::CargoModule& cargo : message.cargos) {
        const protocol::CargoModule* before = FindCargo(previous, cargo.cargoIndex);
        if (before != nullptr && !IsCargoOnCooldown(*before) && IsCargoOnCooldown(cargo))
            Game::EventBus().Post<TolvanEvent::OnCargoFilled>(cargo);
    }
    OwnerId = message.ownerId;
    Cargos.assign(message.cargos.begin(), message.cargos.end());
    Game::EventBus().Post<TolvanEvent::CargoboardUpdate>();
}

void Cargoboards::UpdateSlot(const protocol::CargoEntryUpdateResponseModule& message) {
    protocol::CargoModule* cargo = FindCargo(Cargos, message.cargoIndex);
    if (cargo == nullptr || message.slotIndex < 0 ||
        static_cast<std::size_t>(message.slotIndex) >= cargo->slots.size()) {
        engine::Debug::LogErrorFormat("Cargoboards.UpdateSlot: no crate {} on boat {}", message.slotIndex,
                                      message.cargoIndex);
        return;
    }
    if (message.entry.empty()) {
        engine::Debug::LogWarningFormat("Cargoboards.UpdateSlot: empty crate {} on boat {}; skipped", message.slotIndex,
                                        message.cargoIndex);
        return;
    }
    cargo->slots[static_cast<std::size_t>(message.slotIndex)] = *message.entry;
    Game::EventBus().Post<TolvanEvent::CargoboardUpdate>();
    Game::EventBus().Post<TolvanEvent::CargoEntryUpdate>(message.cargoIndex);
}

void Cargoboards::UpdateAnimationStarted(const protocol::CargoSetAnimationStartedResponseModule& message) {
    if (protocol::CargoModule* cargo = FindCargo(Cargos, message.cargoIndex)) {
        cargo->animationStarted = true;
    } else {
        engine::Debug::LogErrorFormat("Cargoboards: no boat {} for the started animation", message.cargoIndex);
    }
}

}  // namespace tolvan
