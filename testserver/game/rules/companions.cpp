// The player's companions: buying charges the record's price once and adds the companion
// (a second purchase of an owned one charges nothing); only an owned companion can be
// equipped or renamed; a rename keeps to the name rules of the farmer's own name; the daily
// reward is given to the owner once per cooldown, and a repeated claim before the new
// cooldown is ignored.

#include <optional>
#include <string>

#include "protocol/CompanionBuyRequestModule.h"
#include "protocol/CompanionClaimRewardRequestModule.h"
#include "protocol/CompanionEquipRequestModule.h"
#include "protocol/CompanionEquipResponseModule.h"
#include "protocol/CompanionRenameRequestModule.h"
#include "protocol/CompanionRewardCooldownResponseModule.h"
#include "protocol/CurrencyUpdateResponseModule.h"
#include "protocol/ObjectRemoveModule.h"
#include "protocol/SetNameFailedResponseModule.h"
#include "testserver/game/Companions.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/NameRules.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

using Reason = protocol::SetNameFailedResponseModule::Reason;

// An id without a record, or with a record whose type differs, gives false. Buy runs this before
// anything else, and the type text must match exactly.
bool IsCompanionRecord(GameSession& session, std::int32_t descId) {
    const nlohmann::json* record = session.World().Records().Find(descId);
    return record != nullptr && record->value("$type", "") == "Tolvan.CompanionDesc";
}

// Each test comes before the first change, so a refused purchase leaves the player as they were.
// Refusals are only logged; nothing goes back to the client.
void Buy(GameSession& session, const protocol::CompanionBuyRequestModule& request) {
    PlayerState& player = session.Player();
    const std::int32_t descId = request.descId;
    if (!IsCompanionRecord(session, descId)) {
        session.Log("companion purchase refused: " + std::to_string(descId) + " is no companion");
        return;
    }
    if (player.Companions.count(descId) != 0) {
        session.Log("companion purchase of " + std::to_string(descId) + " repeated: owned already, nothing charged");
        return;
    }
    // The lookup is dereferenced without a null test because IsCompanionRecord has already found
    // this record.
    const std::vector<Amount> price = DesignRecords::Price(*session.World().Records().Find(descId), "buyPrice");
    if (!player.Charge(price)) {
        session.Log("companion purchase refused: the player cannot afford " + std::to_string(descId));
        return;
    }
    // Reached only once Charge has succeeded. The set entry is what Equip, Rename and Claim test
    // for ownership, and what stops a second charge.
    player.Companions.insert(descId);
    // One wallet message goes out per part of the price. The balance is read after the charge, so
    // the client gets the new total and not the difference.
    for (const Amount& part : price) {
        protocol::CurrencyUpdateResponseModule wallet;
        wallet.currency->descId = part.descId;
        wallet.currency->amount = static_cast<std::int32_t>(player.Balance(part.descId));
        session.Send(wallet);
    }
    Companions::SendList(session);
    session.Log("companion " + std::to_string(descId) + " bought");
}

// Changes the active companion, which Claim also checks. Equipping the one already active is not a
// special case: the same messages go out again.
void Equip(GameSession& session, const protocol::CompanionEquipRequestModule& request) {
    PlayerState& player = session.Player();
    if (player.Companions.count(request.descId) == 0) {
        session.Log("companion equip refused: " + std::to_string(request.descId) + " is not the player's");
        return;
    }
    player.ActiveCompanion = request.descId;
    session.Send(protocol::CompanionEquipResponseModule(request.descId));
    // On the own farm the new companion takes the old one's place.
    if (player.CompanionScene != 0 && player.CompanionScene == session.Scene().SceneDescId()) {
        // The object is addressed by one fixed id and not by the companion's desc id, so this
        // works whichever companion stood there. The removal must go out before the new companion
        // is sent.
        session.Send(protocol::ObjectRemoveModule(Companions::FarmCompanionObjectId,
                                                  protocol::ObjectRemoveModule::Reason::HARD_REMOVE));
        Companions::SendFarmCompanion(session);
    }
    session.Log("companion " + std::to_string(request.descId) + " equipped");
}

// Unlike in Buy and Equip, a refusal here is also answered to the client, both for a companion
// that is not owned and for a bad name.
void Rename(GameSession& session, const protocol::CompanionRenameRequestModule& request) {
    PlayerState& player = session.Player();
    if (player.Companions.count(request.descId) == 0) {
        session.Log("companion rename refused: " + std::to_string(request.descId) + " is not the player's");
        session.Send(protocol::SetNameFailedResponseModule(Reason::NAME_ALREADY_SET));
        return;
    }
    // An empty optional means the name is fine; otherwise it holds the reason that is passed on to
    // the client.
    if (const std::optional<Reason> problem = NameRules::NameProblem(request.name)) {
        session.Log("companion rename refused: the name breaks the name rules");
        session.Send(protocol::SetNameFailedResponseModule(*problem));
        return;
    }
    // Names are kept by desc id, so a later rename overwrites the earlier one.
    player.CompanionNames[request.descId] = request.name;
    Companions::SendList(session);
    session.Log("companion " + std::to_string(request.descId) + " renamed");
}

// Owning the companion is not enough, it must also be the equipped one. The due time is a single
// value of the player, so switching companions does not open a second claim.
void Claim(GameSession& session, const protocol::CompanionClaimRewardRequestModule& request) {
    PlayerState& player = session.Player();
    if (player.Companions.count(request.descId) == 0 || player.ActiveCompanion != request.descId) {
        session.Log("companion reward refused: " + std::to_string(request.descId) + " is not the player's companion");
        return;
    }
    // The due moment itself already counts as ready: with a due time of 1000, a claim at 999 is
    // ignored and one at 1000 passes.
    if (session.Now() < player.CompanionRewardDue) {
        session.Log("companion reward of " + std::to_string(request.descId) + " repeated: ignored until the cooldown");
        return;
    }
    // Counted from now and not from the old due time, so days without a claim do not add up. The
    // client is sent this moment itself, not the time left.
    player.CompanionRewardDue = session.Now() + Companions::RewardCooldownMs;
    session.Send(protocol::CompanionRewardCooldownResponseModule(Companions::FarmCompanionObjectId,
                                                                 player.CompanionRewardDue));
    session.Log("companion reward of " + std::to_string(request.descId) + " given");
}

}  // namespace

// The handlers are local to this source file, so the table is the way in. Each one is entered
// under the request type it takes.
void RegisterCompanionRules(RuleTable& table) {
    table.Add<protocol::CompanionBuyRequestModule>(&Buy);
    table.Add<protocol::CompanionEquipRequestModule>(&Equip);
    table.Add<protocol::CompanionRenameRequestModule>(&Rename);
    table.Add<protocol::CompanionClaimRewardRequestModule>(&Claim);
}

}  // namespace tolvan::testserver
