/*
 * Stores one cooldown start per crafting slot, under the building's object id, and works out the
 * rest from the building's record and the clock. Of is the way in: SendState and Remaining both go
 * through it, so either can create the slots on first use.
 */
#include "testserver/game/CraftingCooldowns.h"

#include <algorithm>

#include "protocol/CraftingBuildingUpdateResponseModule.h"
#include "testserver/game/GameSession.h"

namespace tolvan::testserver {

CraftingSlots& CraftingCooldowns::Of(GameSession& session, const SceneObject& building) {
    auto& all = session.Player().Crafting;
    if (const auto found = all.find(building.objId); found != all.end()) return found->second;
    // The key is the object id, so two buildings of the same desc id have separate cooldowns.
    return all[building.objId] = Starting(session, building);
}

CraftingSlots CraftingCooldowns::Starting(GameSession& session, const SceneObject& building) {
    const nlohmann::json* record = session.World().Records().Find(building.descId);
    // The floor of 0 comes before the cast to an unsigned size, where -1 would become a huge slot
    // count. A building without a record gets one slot.
    const int slots = record != nullptr ? std::max(0, record->value("numStartSlots", 1)) : 1;
    return CraftingSlots{std::vector<std::int64_t>(static_cast<std::size_t>(slots), 0)};
}

std::vector<protocol::CraftingSlotModule> CraftingCooldowns::Wire(const CraftingSlots& slots) {
    std::vector<protocol::CraftingSlotModule> wire;
    for (std::size_t index = 0; index < slots.cooldownStarts.size(); ++index)
        wire.emplace_back(static_cast<std::int8_t>(index), slots.cooldownStarts[index]);
    return wire;
}

void CraftingCooldowns::SendState(GameSession& session, const SceneObject& building) {
    session.Send(protocol::CraftingBuildingUpdateResponseModule(building.objId, Wire(Of(session, building))));
}

std::int64_t CraftingCooldowns::Remaining(GameSession& session, const SceneObject& building, std::size_t index) {
    const CraftingSlots& slots = Of(session, building);
    if (index >= slots.cooldownStarts.size()) return 0;
    const nlohmann::json* record = session.World().Records().Find(building.descId);
    const std::int64_t cooldown = record != nullptr ? record->value("slotCooldownTime", 0) : 0;
    // With a start of 10000 and a cooldown of 5000, 3000 is left at 12000 and 0 from 15000 on. No
    // timer frees a slot; it is free once this reaches 0.
    return std::max<std::int64_t>(0, slots.cooldownStarts[index] + cooldown - session.Now());
}

}  // namespace tolvan::testserver
