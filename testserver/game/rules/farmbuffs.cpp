// Farm buffs: a buff starts when one of the three slots is free and no buff of its kind
// runs; one from stock costs nothing, any other its ingredients, what is missing of them
// settled in gems (the client offers that before it asks). A cancelled buff ends at once.
// Every answer is the whole state, so a refused activation leaves the client as it was.

#include <string>
#include <vector>

#include "protocol/FarmBuffActivateRequestModule.h"
#include "protocol/FarmBuffCancelRequestModule.h"
#include "testserver/game/FarmBuffStock.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/Payment.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

// Why the buff may not start, empty when it may.
std::string ActivationObstacle(GameSession& session, const nlohmann::json* buff) {
    if (buff == nullptr || buff->value("$type", "") != "Tolvan.FarmBuffDesc") return "it is no farm buff";
    std::size_t running = 0;
    for (const auto& [descId, endsAt] : session.Player().FarmBuffs) {
        if (endsAt <= session.Now()) continue;
        ++running;
        const nlohmann::json* other = session.World().Records().Find(descId);
        if (other != nullptr && other->value("type", -1) == buff->value("type", -2)) return "a buff of its kind runs";
    }
    if (running >= FarmBuffStock::Slots) return "every slot holds a running buff";
    return {};
}

std::vector<Amount> Ingredients(const nlohmann::json& buff) {
    std::vector<Amount> price;
    for (const nlohmann::json& part : buff.value("ingredients", nlohmann::json::array()))
        price.push_back(Amount{part.value("descId", 0), part.value("amount", 0)});
    return price;
}

void Activate(GameSession& session, const protocol::FarmBuffActivateRequestModule& request) {
    PlayerState& player = session.Player();
    const nlohmann::json* buff = session.World().Records().Find(request.descId);
    std::string why = ActivationObstacle(session, buff);
    const auto stocked = player.StoredFarmBuffs.find(request.descId);
    const bool fromStock = stocked != player.StoredFarmBuffs.end() && stocked->second > 0;
    std::vector<Amount> settled;
    if (why.empty() && !fromStock) {
        const std::vector<Amount> price = Ingredients(*buff);
        if (price.empty()) why = "it comes only from stock, and none is there";
        else settled = Payment::Settled(session, price, why);
    }
    const std::string what = "farm buff " + std::to_string(request.descId);
    if (!why.empty()) {
        session.Send(FarmBuffStock::State(session));
        return session.Log(what + ": activation refused: " + why);
    }
    if (fromStock) {
        if (--stocked->second == 0) player.StoredFarmBuffs.erase(stocked);
    } else {
        Payment::Charge(session, settled);
    }
    player.FarmBuffs[request.descId] = session.Now() + FarmBuffStock::DurationMs(*buff);
    session.Send(FarmBuffStock::State(session));
    session.Log(what + ": runs for " + std::to_string(buff->value("duration", 0)) + " h" + (fromStock ? ", from stock" : ""));
}

void Cancel(GameSession& session, const protocol::FarmBuffCancelRequestModule& request) {
    const bool ran = session.Player().FarmBuffs.erase(request.descId) != 0;
    session.Send(FarmBuffStock::State(session));
    session.Log("farm buff " + std::to_string(request.descId) + (ran ? ": cancelled" : ": cancel ignored, it does not run"));
}

}  // namespace

void RegisterFarmBuffRules(RuleTable& table) {
    table.Add<protocol::FarmBuffActivateRequestModule>(&Activate);
    table.Add<protocol::FarmBuffCancelRequestModule>(&Cancel);
}

}  // namespace tolvan::testserver
