#pragma once

// The farm's orderboard as this server keeps it: three slots filled from a fixed rotation of
// order quests, the board's wait after a delivery or a decline from its record, its count of
// delivered orders, and the harvest fair's bonus on event orders up to the fair's daily limit.
// Beside it the fish trader's stand: three shipments that stay shipped until the trader
// leaves at the end of the record's reset interval and a new one comes.

#include <cstdint>
#include <string>
#include <vector>

#include "testserver/game/PlayerState.h"

namespace tolvan::testserver {

class GameSession;

class OrderBoards {
public:
    static constexpr std::int32_t BoardDescId = 420001;
    static constexpr std::int32_t SkipTable = 140001;
    static constexpr std::int32_t EventSkipTable = 140007;
    static constexpr std::int32_t FishStandDescId = 445001;

    // Fills the boards the player does not have yet.
    static void Ensure(GameSession& session);
    static void SendList(GameSession& session);

    // The goods the order asks for, one entry an item in the record's order, summed.
    static std::vector<Amount> Goods(GameSession& session, std::int32_t questDescId);
    // Pays the order's rewards and the running event's bonus, counts it, and puts the
    // slot's next order behind the board's wait after a delivery.
    static void Complete(GameSession& session, std::int32_t boardDescId, std::size_t slotIndex);
    // The slot's next order, behind the board's wait after a decline.
    static void Decline(GameSession& session, std::int32_t boardDescId, std::size_t slotIndex);
    // The slot's wait in seconds from the board's record; `field` names which.
    static std::int32_t Cooldown(GameSession& session, std::int32_t boardDescId, std::size_t slotIndex,
                                 const std::string& field);
    static std::int32_t SkipTableOf(GameSession& session, std::int32_t boardDescId);

    // A shipment stand keeps its shipped slots until its trader leaves.
    static bool IsShipmentStand(GameSession& session, std::int32_t boardDescId);

private:
    static void NextOrder(OrderboardState& board, OrderSlotState& slot);
    // A new trader with the stand's shipments, staying for the record's reset interval.
    static void NewTrader(GameSession& session, OrderboardState& stand);
};

}  // namespace tolvan::testserver
