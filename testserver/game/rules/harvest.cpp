// Harvests of world objects. The server judges every request against its own state: the
// object must be a harvestable of this scene with uses left, the player must have the level,
// a tool of the kind and level, room in the storage for what it can drop and energy unless
// the object needs none. A granted harvest makes the farmer interact at once and ends after
// the record's duration: the player's energy goes down by what the object still needs (at
// most the object's energy), a used-up object loses one use and returns to full energy, and
// the loot of its drop table lands in the storage. Refusals are logged and the client is
// told the object's state as it stands. A cooperative object is joined by a slot
// reservation; it starts when exactly enough players have joined, always uses up one use and
// returns to full energy, and its participant list goes empty when it is done; the visitor
// on the farm comes to help with one that still needs a player.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "protocol/CoopHarvestableReserveSlotRequestModule.h"
#include "protocol/CoopHarvestableReserveSlotResponseModule.h"
#include "protocol/EnergyUpdateResponseModule.h"
#include "protocol/InteractionFailedResponseModule.h"
#include "protocol/InteractionRequestModule.h"
#include "protocol/ObjectInteractionModule.h"
#include "protocol/ObjectInteractionUpdateResponseModule.h"
#include "protocol/RewardListResponseModule.h"
#include "protocol/StorageResponseModule.h"
#include "testserver/game/CoopHarvest.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/HarvestRecord.h"
#include "testserver/game/Payment.h"
#include "testserver/game/Visitor.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

void SendObjectState(GameSession& session, const SceneObject& object, const HarvestRecord& record) {
    session.Send(protocol::ObjectInteractionUpdateResponseModule(object.objId, record.EnergyOf(object),
                                                                 record.UsesOf(object)));
}

void SendStorage(GameSession& session) {
    const PlayerState& player = session.Player();
    protocol::StorageResponseModule storage;
    storage.capacity = player.StorageCapacity;
    for (const auto& [descId, amount] : player.Storage) storage.items.emplace_back(descId, amount);
    session.Send(storage);
}

// The rolled loot of one harvest, put into the storage as far as it fits.
void GiveLoot(GameSession& session, const SceneObject& object, const std::vector<Amount>& loot) {
    PlayerState& player = session.Player();
    protocol::RewardListResponseModule list;
    list.effectDataDescId = -1;
    list.sourceObjectId = object.objId;
    list.slotIndex = -1;
    std::string given;
    for (const Amount& drop : loot) {
        const int room = std::max(0, player.StorageCapacity - player.StorageUsed());
        const int amount = std::min(drop.amount, room);
        if (amount <= 0) continue;
        player.Storage[drop.descId] += amount;
        list.data.emplace_back(amount, 0, drop.descId);
        given += (given.empty() ? "" : ", ") + std::to_string(amount) + " x " + std::to_string(drop.descId);
    }
    if (list.data.empty()) return;
    session.Send(list);
    SendStorage(session);
    session.Log("harvest of " + std::to_string(object.objId) + " gives " + given);
}

}  // namespace

void FinishHarvest(GameSession& session, std::int32_t objId, const char* drops) {
    SceneObject* object = session.Scene().Find(objId);
    const HarvestRecord record(session.World().Records(), object != nullptr ? object->descId : 0);
    if (object == nullptr || !record.IsHarvestable()) return;
    PlayerState& player = session.Player();
    const std::int64_t now = session.Now();
    const int spent = std::min(record.EnergyOf(*object), player.EnergyAt(now));
    if (spent > 0 && player.SpendEnergy(spent, now))
        session.Send(protocol::EnergyUpdateResponseModule(protocol::EnergyUpdateResponseModule::Reason::HARVESTING,
                                                          player.Energy.current));
    const bool coop = !object->participants.empty();
    int energy = record.EnergyOf(*object) - spent;
    const bool usedOnce = coop || energy <= 0;
    if (usedOnce) {
        const int uses = record.UsesOf(*object);
        object->harvestsLeft = uses == -1 ? -1 : std::max(0, uses - 1);
        energy = record.EnergyCost();
    }
    object->energyLeft = energy;
    SendObjectState(session, *object, record);
    session.Log("harvest of " + std::to_string(objId) + " done: energy " + std::to_string(energy) + ", " +
                std::to_string(record.UsesOf(*object)) + " uses left");
    if (usedOnce) GiveLoot(session, *object, record.RollLoot(session.Random(), drops));
    if (coop) {
        object->participants.clear();
        CoopHarvest::SendParticipants(session, *object);
    }
}

namespace {

// The common tests of a harvest that would start: level, tool, storage and energy.
bool Refused(GameSession& session, const SceneObject& object, const HarvestRecord& record, std::string& why,
             protocol::InteractionFailReason& reason, std::int32_t& tool) {
    const PlayerState& player = session.Player();
    reason = protocol::InteractionFailReason::UNKNOWN;
    if (record.UsesOf(object) == 0) {
        why = "it is used up";
        reason = protocol::InteractionFailReason::LOCKED;
    } else if (player.Level < record.RequiredLevel()) {
        why = "the player is level " + std::to_string(player.Level);
        reason = protocol::InteractionFailReason::LOCKED;
    } else if ((tool = record.OwnedTool(player.Tools)) == 0) {
        why = "the player has no fitting tool";
        reason = protocol::InteractionFailReason::NO_REQUIRED_TOOL;
    } else if (!record.StorageHasRoom(player)) {
        why = "the storage is full";
    } else if (record.EnergyOf(object) > 0 && player.EnergyAt(session.Now()) <= 0) {
        why = "the player has no energy";
    }
    return !why.empty();
}

void Interact(GameSession& session, const protocol::InteractionRequestModule& request) {
    SceneObject* object = session.Scene().Find(request.objId);
    const HarvestRecord record(session.World().Records(), object != nullptr ? object->descId : 0);
    if (object == nullptr || !record.IsHarvestable()) return;
    const auto refuse = [&](const std::string& why, protocol::InteractionFailReason reason) {
        session.Send(protocol::InteractionFailedResponseModule(request.objId, reason));
        if (object != nullptr && record.IsHarvestable()) SendObjectState(session, *object, record);
        session.Log("interaction with " + std::to_string(request.objId) + " refused: " + why);
    };
    std::string why;
    std::vector<Amount> given;
    if (request.usedDescId != -1) {
        const std::optional<Amount> ingredient = record.Ingredient(request.usedDescId);
        if (!ingredient)
            return refuse("the object takes no item " + std::to_string(request.usedDescId),
                          protocol::InteractionFailReason::UNKNOWN);
        // What the storage lacks is paid in gems, as the client's substitution offer said.
        given = Payment::Settled(session, {*ingredient}, why);
        if (given.empty()) return refuse(why, protocol::InteractionFailReason::UNKNOWN);
    } else if (record.TakesIngredients()) {
        return refuse("the object is worked by giving an ingredient", protocol::InteractionFailReason::UNKNOWN);
    }
    protocol::InteractionFailReason reason{};
    std::int32_t tool = 0;
    if (Refused(session, *object, record, why, reason, tool)) return refuse(why, reason);
    if (CoopHarvest::RequiredPlayers(session, *object) > 0) {
        // The shared harvest starts on the participant list alone; the request only says the
        // player stands at its slot.
        const bool joined = std::any_of(object->participants.begin(), object->participants.end(),
                                        [&](const auto& taken) { return taken.first == session.Player().PlayerId; });
        if (!joined) return refuse("the player holds no slot", protocol::InteractionFailReason::UNKNOWN);
        session.Log("player " + std::to_string(session.Player().PlayerId) + " stands at " +
                    std::to_string(request.objId));
        return;
    }
    if (record.IsFishable()) return StartFishing(session, *object);
    if (!given.empty()) {
        Payment::Charge(session, given);
        session.Log("player gives " + std::to_string(request.usedDescId) + " for " + std::to_string(request.objId));
    }
    const std::int32_t farmer = session.World().Scenario().Farmer().objId;
    session.Send(protocol::ObjectInteractionModule(farmer, request.objId, tool));
    session.Log("farmer " + std::to_string(farmer) + " harvests " + std::to_string(request.objId) + " with tool " +
                std::to_string(tool) + " for " + std::to_string(record.DurationMs()) + " ms");
    const std::int32_t objId = request.objId;
    session.Later(record.DurationMs(), [&session, objId] { FinishHarvest(session, objId); });
}

void ReserveSlot(GameSession& session, const protocol::CoopHarvestableReserveSlotRequestModule& request) {
    SceneObject* object = session.Scene().Find(request.objId);
    const HarvestRecord record(session.World().Records(), object != nullptr ? object->descId : 0);
    if (object == nullptr || CoopHarvest::RequiredPlayers(session, *object) == 0) {
        session.Send(protocol::InteractionFailedResponseModule(request.objId, protocol::InteractionFailReason::UNKNOWN));
        session.Log("slot on " + std::to_string(request.objId) + " refused: no cooperative object of that id");
        return;
    }
    std::string why;
    protocol::InteractionFailReason reason{};
    std::int32_t tool = 0;
    if (Refused(session, *object, record, why, reason, tool)) {
        session.Send(protocol::InteractionFailedResponseModule(request.objId, reason));
        session.Log("slot on " + std::to_string(request.objId) + " refused: " + why);
        return;
    }
    const int slot = CoopHarvest::Join(session, *object, session.Player().PlayerId);
    if (slot < 0) {
        session.Send(protocol::InteractionFailedResponseModule(request.objId, protocol::InteractionFailReason::LOCKED));
        session.Log("slot on " + std::to_string(request.objId) + " refused: every slot is taken");
        return;
    }
    session.Send(protocol::CoopHarvestableReserveSlotResponseModule(request.objId, slot));
    CoopHarvest::SendParticipants(session, *object);
    // The neighbour on the farm lends a hand with a shared harvest that still needs one.
    if (static_cast<int>(object->participants.size()) < CoopHarvest::RequiredPlayers(session, *object))
        session.TheVisitor().HelpWith(request.objId);
}

}  // namespace

bool HarvestInteraction(GameSession& session, const protocol::InteractionRequestModule& request) {
    const SceneObject* object = session.Scene().Find(request.objId);
    if (object == nullptr || !HarvestRecord(session.World().Records(), object->descId).IsHarvestable()) return false;
    Interact(session, request);
    return true;
}

void RegisterHarvestRules(RuleTable& table) {
    table.Add<protocol::CoopHarvestableReserveSlotRequestModule>(&ReserveSlot);
}

}  // namespace tolvan::testserver
