// Farm expansions: the client checks level, dependencies and price before it asks, but
// only the server's own records decide. An unlock charges the price, makes the land the
// farm's for good and takes the expansion's object away softly.

#include <string>

#include "protocol/CurrencyUpdateResponseModule.h"
#include "protocol/FarmExpansionUnlockRequestModule.h"
#include "protocol/InteractionFailedResponseModule.h"
#include "protocol/ObjectRemoveModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

// Why the unlock may not happen, empty when it may.
std::string Obstacle(GameSession& session, const SceneObject* object, const nlohmann::json* record) {
    // Only reads, and reports the first obstacle found. Unlock depends on an empty answer meaning
    // that object and record both exist.
    const PlayerState& player = session.Player();
    // The null tests stand first because the type test and all later ones read through these
    // pointers.
    if (object == nullptr || record == nullptr || record->value("$type", "") != "Tolvan.FarmExpansionDesc")
        return "it is not an expansion of this scene";
    if (object->ownerId != player.PlayerId) return "the farm is not the player's";
    // Without a requirement in the record the level is 0. Reaching the level is enough: level 5
    // passes a requirement of 5.
    const int required = record->value("levelRequirement", 0);
    if (player.Level < required)
        return "it needs level " + std::to_string(required) + ", the player has " + std::to_string(player.Level);
    // Every listed expansion must be among the player's unlocks, the same set Unlock adds to, so
    // unlocking one can open the way to the next.
    for (const auto& dependency : record->value("unlockDependencies", nlohmann::json::array()))
        if (player.Unlocks.count(dependency.get<std::int32_t>()) == 0)
            return "expansion " + std::to_string(dependency.get<std::int32_t>()) + " comes first";
    if (!player.CanAfford(DesignRecords::Price(*record, "buildPrice"))) return "the player cannot afford it";
    return {};
}

// The request gives only an object id; the record and price come from the scene's object. Nothing
// changes before Obstacle has come back empty.
void Unlock(GameSession& session, const protocol::FarmExpansionUnlockRequestModule& request) {
    const SceneObject* object = session.Scene().Find(request.objId);
    const nlohmann::json* record = object != nullptr ? session.World().Records().Find(object->descId) : nullptr;
    if (const std::string why = Obstacle(session, object, record); !why.empty()) {
        session.Send(protocol::InteractionFailedResponseModule(request.objId, protocol::InteractionFailReason::LOCKED));
        session.Log("expansion " + std::to_string(request.objId) + " refused: " + why);
        return;
    }
    const std::int32_t descId = object->descId;
    const std::vector<Amount> price = DesignRecords::Price(*record, "buildPrice");
    PlayerState& player = session.Player();
    // The result is not tested because Obstacle has just found the same price affordable.
    player.Charge(price);
    player.Unlocks.insert(descId);
    for (const Amount& part : price) {
        // Parts of the price that are not in the wallet get no currency message. The test is for
        // the entry, not its amount, so a currency held at 0 is still sent.
        if (player.Wallet.count(part.descId) == 0) continue;
        protocol::CurrencyUpdateResponseModule wallet;
        wallet.currency->descId = part.descId;
        wallet.currency->amount = static_cast<std::int32_t>(player.Balance(part.descId));
        session.Send(wallet);
    }
    session.Send(protocol::ObjectRemoveModule(request.objId, protocol::ObjectRemoveModule::Reason::SOFT_REMOVE));
    // With the object gone, a repeated request finds nothing and is refused, so the price is not
    // charged twice. The object pointer must not be used from here on; the log takes the id from
    // the request.
    session.Scene().Remove(request.objId);
    session.Log("expansion " + std::to_string(request.objId) + " unlocked");
}

}  // namespace

// Makes Unlock, local to this source file, reachable for its request type.
void RegisterExpansionRules(RuleTable& table) { table.Add<protocol::FarmExpansionUnlockRequestModule>(&Unlock); }

}  // namespace tolvan::testserver
