// Cheats: only a developer's account may use them. Any other account gets an error reply
// and nothing changes, whatever its client sent. For a developer the server gives goods and
// sets energy; the cheats this server does not carry out are answered with a warning that
// says so, never with a silent success.

#include <string>

#include "protocol/Catalogue.h"
#include "protocol/CheatEnergyRequestModule.h"
#include "protocol/CheatGiveRequestModule.h"
#include "protocol/CheatRequestModule.h"
#include "protocol/ConsoleReplyModule.h"
#include "protocol/CurrencyUpdateResponseModule.h"
#include "protocol/EnergyInitResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/Payment.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

using Level = protocol::ConsoleReplyModule::LogLevel;

void Reply(GameSession& session, Level level, const std::string& text) {
    session.Send(protocol::ConsoleReplyModule(level, text));
}

// The account may cheat; otherwise the refusal is sent and logged.
bool MayCheat(GameSession& session, const protocol::IModule& request) {
    if (session.Player().IsDeveloper) return true;
    Reply(session, Level::ERROR, "Cheats are for developer accounts only");
    session.Log(std::string("cheat refused: ") + request.getClassName() + " from an account that is not a developer's");
    return false;
}

void Give(GameSession& session, const protocol::CheatGiveRequestModule& request) {
    if (!MayCheat(session, request)) return;
    PlayerState& player = session.Player();
    const bool known = player.Wallet.count(request.descId) != 0 || session.World().Records().Find(request.descId) != nullptr;
    if (request.amount <= 0 || !known)
        return Reply(session, Level::WARN, "Cannot give " + std::to_string(request.amount) + " of desc " +
                                               std::to_string(request.descId));
    if (player.Wallet.count(request.descId) != 0) {
        player.Wallet[request.descId] += request.amount;
        protocol::CurrencyUpdateResponseModule wallet;
        wallet.currency->descId = request.descId;
        wallet.currency->amount = static_cast<std::int32_t>(player.Balance(request.descId));
        session.Send(wallet);
    } else {
        player.Storage[request.descId] += request.amount;
        Payment::SendStorage(session);
    }
    session.Log("cheat: gave " + std::to_string(request.amount) + " of " + std::to_string(request.descId));
    Reply(session, Level::INFO, "Gave " + std::to_string(request.amount) + " of desc " + std::to_string(request.descId));
}

void Energy(GameSession& session, const protocol::CheatEnergyRequestModule& request) {
    if (!MayCheat(session, request)) return;
    if (request.energy < 0) return Reply(session, Level::WARN, "Energy cannot be negative");
    EnergyState& energy = session.Player().Energy;
    energy.current = request.energy;
    energy.lastRestore = session.Now();
    session.Send(protocol::EnergyInitResponseModule(energy.current, energy.freeRefills, energy.lastRestore));
    session.Log("cheat: energy set to " + std::to_string(request.energy));
    Reply(session, Level::INFO, "Energy set to " + std::to_string(request.energy));
}

void NotCarriedOut(GameSession& session, const protocol::IModule& request) {
    if (!MayCheat(session, request)) return;
    session.Log(std::string("cheat not carried out: ") + request.getClassName());
    Reply(session, Level::WARN, std::string(request.getClassName()) + " is not carried out by this server");
}

}  // namespace

void RegisterCheatRules(RuleTable& table) {
    table.Add<protocol::CheatGiveRequestModule>(&Give);
    table.Add<protocol::CheatEnergyRequestModule>(&Energy);
    for (const protocol::ClassInfo* info : protocol::allClasses()) {
        if (info->base != &protocol::CheatRequestModule::kInfo) continue;
        if (info == &protocol::CheatGiveRequestModule::kInfo || info == &protocol::CheatEnergyRequestModule::kInfo) continue;
        table.AddClass(*info, &NotCarriedOut);
    }
    // The bare base is a request too, and carries no command at all.
    table.AddClass(protocol::CheatRequestModule::kInfo, &NotCarriedOut);
}

}  // namespace tolvan::testserver
