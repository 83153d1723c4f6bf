#pragma once

// The slots of the player's crafting buildings as the server keeps them: a building starts
// with its record's starting slots, each free (no cooldown yet); a crafting starts the
// used slot's cooldown, which lasts the record's cooldown time.

#include <cstdint>
#include <vector>

#include "protocol/CraftingSlotModule.h"
#include "testserver/game/PlayerState.h"
#include "testserver/game/SceneState.h"

namespace tolvan::testserver {

class GameSession;

class CraftingCooldowns {
public:
    static constexpr std::int32_t CraftingSkipTable = 140005;

    // The building's slots, its record's starting ones on first use.
    static CraftingSlots& Of(GameSession& session, const SceneObject& building);
    // The record's starting slots, free.
    static CraftingSlots Starting(GameSession& session, const SceneObject& building);
    static std::vector<protocol::CraftingSlotModule> Wire(const CraftingSlots& slots);
    // Every slot again, as the update that also restores a slot the client predicted.
    static void SendState(GameSession& session, const SceneObject& building);
    // Milliseconds of cooldown slot `index` has left; 0 when free.
    static std::int64_t Remaining(GameSession& session, const SceneObject& building, std::size_t index);
};

}  // namespace tolvan::testserver
