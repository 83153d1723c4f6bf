#include "economy/Energy.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "net/time/ServerTime.h"

namespace tolvan {

void Energy::SetEnergy(int32_t newEnergy, std::optional<Reason> reason) {
    const int32_t oldEnergy = CurrentEnergy;
    CurrentEnergy = newEnergy;
    if (reason && *reason == Reason::AUTOREGENERATION) {
        LastEnergyRestore = ServerTime::GetCurrentServerTime();
        Game::EventBus().Post<TolvanEvent::EnergyRegenerating>();
    }
    Game::EventBus().Post<TolvanEvent::EnergySet>(EnergySetEventData{oldEnergy, newEnergy, MaxEnergy, reason});
}

}  // namespace tolvan
