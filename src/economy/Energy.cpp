/*
 * Mirrors the server's energy value and works out what the displays ask for from it. The limit and
 * the restore step are looked up in the design record on every call, so nothing derived is cached
 * here. SetEnergy stores first and posts afterwards, which lets listeners read the new state.
 */
#include "economy/Energy.h"

#include <algorithm>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/records/EnergyDesc.h"
#include "economy/records/Price.h"
#include "economy/Wallet.h"
#include "net/time/ServerTime.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void Energy::SetEnergy(int32_t newEnergy, std::optional<Reason> reason) {
    const int32_t oldEnergy = CurrentEnergy;
    CurrentEnergy = newEnergy;
    // The stamp goes in before the event, so a listener asking for the time to the next step
    // counts from this one.
    if (reason && *reason == Reason::AUTOREGENERATION) {
        LastEnergyRestore = ServerTime::GetCurrentServerTime();
        Game::EventBus().Post<TolvanEvent::EnergyRegenerating>();
    }
    Game::EventBus().Post<TolvanEvent::EnergySet>(EnergyChangeData{oldEnergy, newEnergy, MaxEnergy(), reason});
}

std::shared_ptr<const EnergyDesc> Energy::Desc() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().EnergyDesc() : nullptr;
}

int32_t Energy::MaxEnergy() const {
    const std::shared_ptr<const EnergyDesc> desc = Desc();
    return desc != nullptr ? desc->GetLimitForCurrentLevel() : 0;
}

int32_t Energy::MissingEnergy() const {
    // Subtracted in 64 bits, then floored: limit 30 with 45 held gives 0, not -15.
    return static_cast<int32_t>(std::max<int64_t>(0, int64_t{MaxEnergy()} - CurrentEnergy));
}

int32_t Energy::RefillPrice() const {
    const std::shared_ptr<const EnergyDesc> desc = Desc();
    // Also 0 without a record, which keeps desc->id below from touching null.
    if (FreeEnergyRefills > 0 || desc == nullptr) return 0;
    return Wallet::GetValueInHardCurrency(Price::CreatePrice(desc->id, MissingEnergy()));
}

std::optional<int64_t> Energy::TimeToNextRestore() const {
    const std::shared_ptr<const EnergyDesc> desc = Desc();
    if (desc == nullptr) return std::nullopt;
    return TimeToNextRestore(ServerTime::GetCurrentServerTime(), LastEnergyRestore, desc->restoreInterval);
}

std::optional<int64_t> Energy::TimeToNextRestore(int64_t now, int64_t lastRestore, int64_t restoreInterval) {
    if (restoreInterval <= 0) return std::nullopt;
    int64_t elapsed = 0;
    // A stamp so far off the clock that the difference does not fit is no step at all.
    if (__builtin_sub_overflow(now, lastRestore, &elapsed)) return restoreInterval;
    int64_t since = elapsed % restoreInterval;
    // A restore stamped ahead of the clock still counts within one interval.
    if (since < 0) since += restoreInterval;
    // Between 1 and the full interval, never 0. With an interval of 60000 and 150000 elapsed,
    // since is 30000 and 30000 remain; a stamp 20000 ahead gives since 40000 and leaves 20000.
    return restoreInterval - since;
}

}  // namespace tolvan
