#pragma once

// The slot queues of the player's production buildings as the server runs them: a
// building starts with its record's slots, empty; a started recipe queues behind the
// recipes before it, so only the first filled slot runs at a time; collecting takes the
// finished goods from the front while the storage has room and moves the rest up.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/ProductionSlotModule.h"
#include "testserver/game/PlayerState.h"
#include "testserver/game/SceneState.h"

namespace tolvan::testserver {

class GameSession;

class ProductionQueues {
public:
    static constexpr std::int32_t ProductionSkipTable = 140003;
    static constexpr int ReduceProductionTime = 3;

    // The building's slots, its record's starting ones on first use.
    static std::vector<ProductionSlot>& Of(GameSession& session, const SceneObject& building);
    // The record's starting slots, empty.
    static std::vector<ProductionSlot> Starting(GameSession& session, const SceneObject& building);
    static std::vector<protocol::ProductionSlotModule> Wire(const std::vector<ProductionSlot>& slots);
    // The slots again, as the update the client redraws from.
    static void SendState(GameSession& session, const SceneObject& building);
    // How long a recipe takes now: its record's seconds, shortened by an active buff that
    // reduces production times.
    static std::int32_t DurationMs(GameSession& session, const nlohmann::json& recipe);
    // When the next queued recipe would start: now, or when the last filled slot finishes.
    static std::int64_t NextStart(const std::vector<ProductionSlot>& slots, std::int64_t now);
    // Takes the finished goods into storage; why nothing could be taken, empty when some was.
    static std::string Collect(GameSession& session, const SceneObject& building);
};

}  // namespace tolvan::testserver
