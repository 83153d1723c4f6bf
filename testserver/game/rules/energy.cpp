// Energy refills: free while the player has free refills, else paid in premium currency
// for the missing points. The server recomputes the price from the energy record; what
// the client showed decides nothing. A refused refill resends the server's energy, so a
// client that filled its bar early is corrected.

#include <string>

#include "protocol/CurrencyUpdateResponseModule.h"
#include "protocol/EnergyInitResponseModule.h"
#include "protocol/EnergyRefillRequestModule.h"
#include "testserver/game/EnergyRecord.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

constexpr std::int32_t kPremium = 50002;

void SendEnergy(GameSession& session, int current) {
    const EnergyState& energy = session.Player().Energy;
    session.Send(protocol::EnergyInitResponseModule(current, energy.freeRefills, energy.lastRestore));
}

void Refill(GameSession& session, const protocol::EnergyRefillRequestModule&) {
    PlayerState& player = session.Player();
    const EnergyRecord record(session.World().Records());
    const std::int64_t now = session.Now();
    const int current = player.EnergyAt(now);
    const int max = record.IsKnown() ? record.MaxFor(player.Level) : player.Energy.max;
    const auto refuse = [&](const std::string& why) {
        SendEnergy(session, current);
        session.Log("energy refill refused: " + why);
    };
    if (current >= max) return refuse("the energy is full");
    const std::int32_t cost = player.Energy.freeRefills > 0 ? 0 : record.PremiumCost(max - current);
    if (cost > 0 && !player.Charge({Amount{kPremium, cost}}))
        return refuse("it costs " + std::to_string(cost) + " gems, the player has " +
                      std::to_string(player.Balance(kPremium)));
    if (cost == 0) --player.Energy.freeRefills;
    player.Energy.current = max;
    player.Energy.max = max;
    player.Energy.lastRestore = now;
    if (cost > 0) {
        protocol::CurrencyUpdateResponseModule wallet;
        wallet.currency->descId = kPremium;
        wallet.currency->amount = static_cast<std::int32_t>(player.Balance(kPremium));
        session.Send(wallet);
    }
    SendEnergy(session, max);
    session.Log("energy refilled to " + std::to_string(max) + (cost > 0 ? " for " + std::to_string(cost) + " gems" : " for free"));
}

}  // namespace

void RegisterEnergyRules(RuleTable& table) { table.Add<protocol::EnergyRefillRequestModule>(&Refill); }

}  // namespace tolvan::testserver
