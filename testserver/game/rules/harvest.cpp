// Harvests of world objects. The server judges every request against its own state: the
// object must be a harvestable of this scene with uses left, the player must have the level,
// a tool of the kind and level, room in the storage for what it can drop and energy unless
// the object needs none. A granted harvest makes the farmer interact at once and ends after
// the record's duration: the player's energy goes down by what the object still needs (at
// most the object's energy), a used-up object loses one use and returns to full energy, and
// the loot of its drop table lands in the storage. Refusals are logged and the client is
// told the object's state as it stands.

#include <algorithm>
#include <string>
#include <vector>

#include "protocol/EnergyUpdateResponseModule.h"
#include "protocol/InteractionFailedResponseModule.h"
#include "protocol/InteractionRequestModule.h"
#include "protocol/ObjectInteractionModule.h"
#include "protocol/ObjectInteractionUpdateResponseModule.h"
#include "protocol/RewardListResponseModule.h"
#include "protocol/StorageResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/HarvestRecord.h"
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
    for (const auto& [descId, amount] : player.Storage) storage.items.emplace_back(amount, descId);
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

void FinishHarvest(GameSession& session, std::int32_t objId) {
    SceneObject* object = session.Scene().Find(objId);
    const HarvestRecord record(session.World().Records(), object != nullptr ? object->descId : 0);
    if (object == nullptr || !record.IsHarvestable()) return;
    PlayerState& player = session.Player();
    const std::int64_t now = session.Now();
    const int spent = std::min(record.EnergyOf(*object), player.EnergyAt(now));
    if (spent > 0 && player.SpendEnergy(spent, now))
        session.Send(protocol::EnergyUpdateResponseModule(protocol::EnergyUpdateResponseModule::Reason::HARVESTING,
                                                          player.Energy.current));
    int energy = record.EnergyOf(*object) - spent;
    const bool usedOnce = energy <= 0;
    if (usedOnce) {
        const int uses = record.UsesOf(*object);
        object->harvestsLeft = uses == -1 ? -1 : std::max(0, uses - 1);
        energy = record.EnergyCost();
    }
    object->energyLeft = energy;
    SendObjectState(session, *object, record);
    session.Log("harvest of " + std::to_string(objId) + " done: energy " + std::to_string(energy) + ", " +
                std::to_string(record.UsesOf(*object)) + " uses left");
    if (usedOnce) GiveLoot(session, *object, record.RollLoot(session.Random()));
}

void Interact(GameSession& session, const protocol::InteractionRequestModule& request) {
    SceneObject* object = session.Scene().Find(request.objId);
    const HarvestRecord record(session.World().Records(), object != nullptr ? object->descId : 0);
    const auto refuse = [&](const std::string& why, protocol::InteractionFailReason reason) {
        session.Send(protocol::InteractionFailedResponseModule(request.objId, reason));
        if (object != nullptr && record.IsHarvestable()) SendObjectState(session, *object, record);
        session.Log("interaction with " + std::to_string(request.objId) + " refused: " + why);
    };
    if (object == nullptr || !record.IsHarvestable())
        return refuse("no harvestable object of that id", protocol::InteractionFailReason::UNKNOWN);
    const PlayerState& player = session.Player();
    if (request.usedDescId != -1)
        return refuse("the object takes no items", protocol::InteractionFailReason::UNKNOWN);
    if (record.UsesOf(*object) == 0) return refuse("it is used up", protocol::InteractionFailReason::LOCKED);
    if (player.Level < record.RequiredLevel())
        return refuse("the player is level " + std::to_string(player.Level), protocol::InteractionFailReason::LOCKED);
    const std::int32_t tool = record.OwnedTool(player.Tools);
    if (tool == 0) return refuse("the player has no fitting tool", protocol::InteractionFailReason::NO_REQUIRED_TOOL);
    if (!record.StorageHasRoom(player)) return refuse("the storage is full", protocol::InteractionFailReason::UNKNOWN);
    if (record.EnergyOf(*object) > 0 && player.EnergyAt(session.Now()) <= 0)
        return refuse("the player has no energy", protocol::InteractionFailReason::UNKNOWN);
    const std::int32_t farmer = session.World().Scenario().Farmer().objId;
    session.Send(protocol::ObjectInteractionModule(farmer, request.objId, tool));
    session.Log("farmer " + std::to_string(farmer) + " harvests " + std::to_string(request.objId) + " with tool " +
                std::to_string(tool) + " for " + std::to_string(record.DurationMs()) + " ms");
    const std::int32_t objId = request.objId;
    session.Later(record.DurationMs(), [&session, objId] { FinishHarvest(session, objId); });
}

}  // namespace

void RegisterHarvestRules(RuleTable& table) { table.Add<protocol::InteractionRequestModule>(&Interact); }

}  // namespace tolvan::testserver
