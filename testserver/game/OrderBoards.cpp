/*
 * Keeps a player's order boards filled and pays for finished orders. Ensure creates the regular
 * board once and renews the fish trader's stand when its time is up; SendList calls it before it
 * sends the state of the boards. Complete grants the rewards, then either marks a shipment as
 * finished or has NextOrder refill the slot under a cooldown, while Decline refills it without
 * paying. The boards live in the session's PlayerState, and the records supply rewards, cooldowns
 * and intervals.
 */
#include "testserver/game/OrderBoards.h"

#include <algorithm>

#include "protocol/CurrencyUpdateResponseModule.h"
#include "protocol/OrderboardListResponseModule.h"
#include "protocol/RewardListResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/Payment.h"
#include "testserver/game/TimedEvents.h"

namespace tolvan::testserver {

namespace {

// The board's orders in the order they come; the breakfast order may not be declined.
struct Rotation {
    std::int32_t questDescId;
    bool canDecline;
};
constexpr Rotation kRotation[] = {{460001, true}, {460002, true}, {460003, false}, {460004, true}};
constexpr std::size_t kSlots = 3;
// The fish trader's shipments, one a slot.
constexpr std::int32_t kShipments[] = {460101, 460102, 460103};

void SendBalance(GameSession& session, std::int32_t descId) {
    protocol::CurrencyUpdateResponseModule update;
    update.currency->descId = descId;
    update.currency->amount = static_cast<std::int32_t>(session.Player().Balance(descId));
    session.Send(update);
}

// Currencies to the wallet, goods to the storage, shown as rewards from the order's slot.
void Grant(GameSession& session, const std::vector<Amount>& rewards, std::size_t slotIndex) {
    PlayerState& player = session.Player();
    protocol::RewardListResponseModule list;
    list.effectDataDescId = -1;
    list.sourceObjectId = -1;
    list.slotIndex = static_cast<std::int32_t>(slotIndex);
    bool goods = false;
    std::vector<std::int32_t> currencies;
    for (const Amount& reward : rewards) {
        list.data.emplace_back(reward.amount, 0, reward.descId);
        // The record's type decides where a reward goes: whatever is not a currency lands in the
        // storage.
        if (session.World().Records().TypeOf(reward.descId) == "Tolvan.CurrencyDesc") {
            player.Wallet[reward.descId] += reward.amount;
            currencies.push_back(reward.descId);
        } else {
            player.Storage[reward.descId] += reward.amount;
            goods = true;
        }
    }
    session.Send(list);
    for (const std::int32_t descId : currencies) SendBalance(session, descId);
    // Sent once after the loop, however many goods were added.
    if (goods) Payment::SendStorage(session);
}

}  // namespace

// All slots of a board draw from one counter, which wraps around the rotation. A new board's three
// slots take 460001, 460002 and 460003, the next refill gets 460004, and the one after that 460001
// again. The slot's `cooldownEnd` is left alone; Complete and Decline set it afterwards.
void OrderBoards::NextOrder(OrderboardState& board, OrderSlotState& slot) {
    const Rotation& next = kRotation[board.nextOrder % std::size(kRotation)];
    ++board.nextOrder;
    slot.questDescId = next.questDescId;
    slot.canDecline = next.canDecline;
    slot.finished = false;
}

void OrderBoards::Ensure(GameSession& session) {
    PlayerState& player = session.Player();
    // Filled only when the player has no such board yet, so orders and cooldowns survive later
    // calls.
    if (player.Orderboards.count(BoardDescId) == 0) {
        OrderboardState& board = player.Orderboards[BoardDescId];
        board.slots.resize(kSlots);
        for (OrderSlotState& slot : board.slots) NextOrder(board, slot);
    }
    if (session.World().Records().Find(FishStandDescId) == nullptr) return;
    OrderboardState& stand = player.Orderboards[FishStandDescId];
    // Empty slots mean that the line above has just created the stand. A stand whose reset time is
    // exactly now is renewed too.
    if (stand.slots.empty() || stand.resetAt <= session.Now()) NewTrader(session, stand);
}

// Replaces the whole set of shipments, finished ones included, and leaves the stand's progress
// count as it was. The record is read without a null check, so the caller must know that it
// exists, as Ensure does. An interval of 3600 seconds puts the next reset 3600000 ms ahead.
void OrderBoards::NewTrader(GameSession& session, OrderboardState& stand) {
    stand.slots.clear();
    for (const std::int32_t quest : kShipments) stand.slots.push_back(OrderSlotState{quest, 0, false, false});
    const nlohmann::json* record = session.World().Records().Find(FishStandDescId);
    stand.resetAt = session.Now() + static_cast<std::int64_t>(record->value("resetInterval", 3600)) * 1000;
}

// A board without a record counts as an ordinary one.
bool OrderBoards::IsShipmentStand(GameSession& session, std::int32_t boardDescId) {
    const nlohmann::json* record = session.World().Records().Find(boardDescId);
    return record != nullptr && record->value("uiType", 0) != 0;
}

void OrderBoards::SendList(GameSession& session) {
    // Comes first so that a missing board or an expired stand is put right before the list is
    // built.
    Ensure(session);
    protocol::OrderboardListResponseModule list;
    for (const auto& [descId, board] : session.Player().Orderboards) {
        protocol::OrderboardModule module;
        module.descId = descId;
        for (const OrderSlotState& slot : board.slots)
            module.orders.emplace_back(slot.cooldownEnd, slot.questDescId, slot.canDecline, slot.finished);
        module.progressCount = board.progressCount;
        module.progressRewardIndex = board.progressRewardIndex;
        module.resetTimestamp = board.resetAt;
        list.orderboards.push_back(std::move(module));
    }
    session.Send(list);
}

// Adds up conditions on the same item: 3 and 2 of one desc become a single entry of 5, so that its
// whole demand stands in one place. Conditions of other types are left out, and an unknown quest
// gives an empty list.
std::vector<Amount> OrderBoards::Goods(GameSession& session, std::int32_t questDescId) {
    std::vector<Amount> goods;
    const nlohmann::json* quest = session.World().Records().Find(questDescId);
    if (quest == nullptr) return goods;
    for (const nlohmann::json& condition : quest->value("conditions", nlohmann::json::array())) {
        if (condition.value("$type", std::string()) != "Tolvan.ConditionItemSilo") continue;
        const std::int32_t descId = condition.value("targetDescId", 0);
        const std::int32_t count = condition.value("targetCount", 0);
        auto same = std::find_if(goods.begin(), goods.end(), [&](const Amount& a) { return a.descId == descId; });
        if (same != goods.end()) same->amount += count;
        else goods.push_back(Amount{descId, count});
    }
    return goods;
}

// Reads the named field of the slot's entry, in seconds. A missing record, entry or field gives 0,
// which makes the slot's cooldown end at once.
std::int32_t OrderBoards::Cooldown(GameSession& session, std::int32_t boardDescId, std::size_t slotIndex,
                                   const std::string& field) {
    const nlohmann::json* record = session.World().Records().Find(boardDescId);
    if (record == nullptr) return 0;
    const nlohmann::json entries = record->value("slotEntries", nlohmann::json::array());
    return slotIndex < entries.size() ? entries[slotIndex].value(field, 0) : 0;
}

std::int32_t OrderBoards::SkipTableOf(GameSession& session, std::int32_t boardDescId) {
    const nlohmann::json* record = session.World().Records().Find(boardDescId);
    return record != nullptr && record->value("isEvent", false) ? EventSkipTable : SkipTable;
}

// The board, the slot index and the quest's record must all exist, as none is checked here. The
// goods that the order asks for are not taken here.
void OrderBoards::Complete(GameSession& session, std::int32_t boardDescId, std::size_t slotIndex) {
    PlayerState& player = session.Player();
    OrderboardState& board = player.Orderboards[boardDescId];
    OrderSlotState& slot = board.slots[slotIndex];
    const nlohmann::json* quest = session.World().Records().Find(slot.questDescId);
    std::vector<Amount> rewards;
    for (const nlohmann::json& reward : quest->value("rewards", nlohmann::json::array()))
        rewards.push_back(Amount{reward.value("descId", 0), reward.value("amount", 0)});
    const std::int32_t drop = quest->value("eventRewardPoolDropAmount", 0);
    for (RunningEvent& event : player.Events) {
        const nlohmann::json* record = session.World().Records().Find(event.descId);
        // An event takes part only if it names a bonus pool and the quest has a drop amount;
        // others are passed over and the search goes on.
        if (record == nullptr || record->value("orderboardBonusRewardPoolDescId", -1) == -1 || drop <= 0) continue;
        const nlohmann::json limit = record->value("orderboardRewardLimit", nlohmann::json::object());
        // The first event that takes part settles the matter, whether it pays or has reached its
        // limit, so an order brings one bonus at most. With a limit of 3, the fourth order gets
        // none, even if another event runs.
        if (event.claimedOrderboardRewards >= limit.value("amount", 0)) break;
        ++event.claimedOrderboardRewards;
        rewards.push_back(Amount{limit.value("descId", 0), drop});
        // Sent after the count was raised, so that the client sees the bonus as claimed.
        TimedEvents::SendState(session, event);
        session.Log("the harvest fair pays its order bonus (" + std::to_string(event.claimedOrderboardRewards) + " of " +
                    std::to_string(limit.value("amount", 0)) + " today)");
        break;
    }
    Grant(session, rewards, slotIndex);
    ++board.progressCount;
    // Copied before the slot changes: NextOrder overwrites the quest id, and SendList may have
    // Ensure replace a stand's slots, after which `slot` must not be used.
    const std::int32_t finished = slot.questDescId;
    if (IsShipmentStand(session, boardDescId)) {
        // A shipment slot is not refilled on its own; new shipments come when NewTrader replaces
        // the set.
        slot.finished = true;
        SendList(session);
        session.Log("shipment " + std::to_string(finished) + " shipped at stand " + std::to_string(boardDescId) + " slot " +
                    std::to_string(slotIndex));
        return;
    }
    NextOrder(board, slot);
    // The next order is already in the slot while it cools down: a `solvedCooldown` of 60 ends
    // 60000 ms from now.
    slot.cooldownEnd = session.Now() + static_cast<std::int64_t>(Cooldown(session, boardDescId, slotIndex, "solvedCooldown")) * 1000;
    SendList(session);
    session.Log("order " + std::to_string(finished) + " delivered at board " + std::to_string(boardDescId) + " slot " +
                std::to_string(slotIndex) + "; " + std::to_string(board.progressCount) + " orders delivered");
}

// Pays nothing and leaves the progress count alone. The declined order returns when the board's
// rotation comes round to it again. As in Complete, the board and the slot must exist.
void OrderBoards::Decline(GameSession& session, std::int32_t boardDescId, std::size_t slotIndex) {
    OrderboardState& board = session.Player().Orderboards[boardDescId];
    OrderSlotState& slot = board.slots[slotIndex];
    // Kept for the log line, since NextOrder puts another quest into the slot.
    const std::int32_t declined = slot.questDescId;
    NextOrder(board, slot);
    slot.cooldownEnd = session.Now() + static_cast<std::int64_t>(Cooldown(session, boardDescId, slotIndex, "declineCooldown")) * 1000;
    SendList(session);
    session.Log("order " + std::to_string(declined) + " declined at board " + std::to_string(boardDescId) + " slot " +
                std::to_string(slotIndex));
}

}  // namespace tolvan::testserver
