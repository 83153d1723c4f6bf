// The orderboard's requests. An order is delivered from the storage only when every good is
// there; a substitution pays the missing goods in gems at the records' replacement cost and
// only at the price the client showed; a skip pays the skip table's price for the wait left;
// only a declinable open order is declined. A refused request resends the boards as they
// stand, so a client that showed the change early is corrected.

#include <string>

#include "protocol/OrderboardDeclineSlotRequestModule.h"
#include "protocol/OrderboardDeliverSlotRequestModule.h"
#include "protocol/OrderboardOpenedRequestModule.h"
#include "protocol/OrderboardSkipResetTimeRequestModule.h"
#include "protocol/OrderboardSkipSlotCooldownRequestModule.h"
#include "protocol/OrderboardSubstituteSlotRequestModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/OrderBoards.h"
#include "testserver/game/Payment.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

// Each handler here turns one request type into checks followed by one change. Deliver, Substitute
// and Decline find their slot through OpenSlot and leave the change to OrderBoards, while
// SkipCooldown looks the slot up itself because it needs one that still waits. The state they
// share is the player's Orderboards, and payment goes through Payment. Checks come before any
// charge, and a failed one ends in Refuse, which sends the boards again and logs the reason.
void Refuse(GameSession& session, const std::string& what, const std::string& why) {
    OrderBoards::SendList(session);
    session.Log(what + " refused: " + why);
}

// The slot the request names, open now; null (with `why`) otherwise.
OrderSlotState* OpenSlot(GameSession& session, std::int32_t boardDescId, std::int32_t slotIndex, std::string& why) {
    // The lookup uses find, so a board id the client made up adds no empty board to the player's
    // state.
    auto board = session.Player().Orderboards.find(boardDescId);
    if (board == session.Player().Orderboards.end()) {
        why = "there is no board " + std::to_string(boardDescId);
        return nullptr;
    }
    // Valid indexes run from 0 to size - 1: on a board of 9 slots, 8 passes and 9 is refused.
    // Negative values are turned away before the cast to an unsigned type.
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= board->second.slots.size()) {
        why = "the board has no slot " + std::to_string(slotIndex);
        return nullptr;
    }
    OrderSlotState& slot = board->second.slots[static_cast<std::size_t>(slotIndex)];
    // This comes before the cooldown test, so a slot that is both finished and waiting is reported
    // as finished.
    if (slot.finished) {
        why = "the order is finished";
        return nullptr;
    }
    // The end itself counts as open: with cooldownEnd at 5000 the slot waits at 4999 and is open
    // at 5000. SkipCooldown relies on this.
    if (slot.cooldownEnd > session.Now()) {
        why = "the slot waits for its next order";
        return nullptr;
    }
    // The pointer leads into the player's own slot list, so it holds only while that list is
    // neither resized nor removed.
    return &slot;
}

// Built from the raw request before any check, so the log shows what the client sent, such as
// "delivery at board 12 slot 3".
std::string Name(const char* what, std::int32_t board, std::int32_t slot) {
    return std::string(what) + " at board " + std::to_string(board) + " slot " + std::to_string(slot);
}

void Deliver(GameSession& session, const protocol::OrderboardDeliverSlotRequestModule& request) {
    const std::string what = Name("delivery", request.descId, request.slotIndex);
    std::string why;
    OrderSlotState* slot = OpenSlot(session, request.descId, request.slotIndex, why);
    if (slot == nullptr) return Refuse(session, what, why);
    const std::vector<Amount> goods = OrderBoards::Goods(session, slot->questDescId);
    // The whole list is checked before Charge runs, so a lack found at the last good still leaves
    // the earlier ones untouched.
    for (const Amount& good : goods)
        if (Payment::Owned(session.Player(), good.descId) < good.amount)
            return Refuse(session, what, "the player lacks " + std::to_string(good.descId));
    Payment::Charge(session, goods);
    OrderBoards::Complete(session, request.descId, static_cast<std::size_t>(request.slotIndex));
}

void Substitute(GameSession& session, const protocol::OrderboardSubstituteSlotRequestModule& request) {
    const std::string what = Name("substitution", request.descId, request.slotIndex);
    std::string why;
    OrderSlotState* slot = OpenSlot(session, request.descId, request.slotIndex, why);
    if (slot == nullptr) return Refuse(session, what, why);
    // Settled turns the order's goods into the list that is charged below; an empty result counts
    // as a refusal, with the reason in why.
    const std::vector<Amount> settled = Payment::Settled(session, OrderBoards::Goods(session, slot->questDescId), why);
    if (settled.empty()) return Refuse(session, what, why);
    // Stays 0 when the settled list has no gem part, and then only an expected cost of 0 is
    // accepted.
    std::int32_t gems = 0;
    for (const Amount& part : settled)
        if (part.descId == Payment::Gems) gems = part.amount;
    // A difference either way refuses: at a cost of 12, offers of 11 and 13 both fail.
    if (gems != request.expectedCost)
        return Refuse(session, what,
                      "the goods cost " + std::to_string(gems) + " gems, the client offered " +
                          std::to_string(request.expectedCost));
    Payment::Charge(session, settled);
    OrderBoards::Complete(session, request.descId, static_cast<std::size_t>(request.slotIndex));
}

void Decline(GameSession& session, const protocol::OrderboardDeclineSlotRequestModule& request) {
    const std::string what = Name("decline", request.descId, request.slotIndex);
    std::string why;
    OrderSlotState* slot = OpenSlot(session, request.descId, request.slotIndex, why);
    if (slot == nullptr) return Refuse(session, what, why);
    // OpenSlot does not look at canDecline, so the flag has to be tested here before the order is
    // given up.
    if (!slot->canDecline) return Refuse(session, what, "the order may not be declined");
    OrderBoards::Decline(session, request.descId, static_cast<std::size_t>(request.slotIndex));
}

void SkipCooldown(GameSession& session, const protocol::OrderboardSkipSlotCooldownRequestModule& request) {
    const std::string what = Name("skip", request.descId, request.slotIndex);
    auto board = session.Player().Orderboards.find(request.descId);
    // OpenSlot would refuse a waiting slot, the very kind wanted here, so the board and index
    // checks are repeated without it.
    if (board == session.Player().Orderboards.end() || request.slotIndex < 0 ||
        static_cast<std::size_t>(request.slotIndex) >= board->second.slots.size())
        return Refuse(session, what, "there is no such slot");
    OrderSlotState& slot = board->second.slots[static_cast<std::size_t>(request.slotIndex)];
    // With cooldownEnd at 9000 and the clock at 4000, 5000 is left to pay for; zero or less means
    // there is no wait to sell.
    const std::int64_t left = slot.cooldownEnd - session.Now();
    if (left <= 0) return Refuse(session, what, "the slot does not wait");
    const std::int32_t cost = Payment::SkipCost(session, OrderBoards::SkipTableOf(session, request.descId), left);
    // The cost is worked out from the wait left at this moment, so a price the client showed
    // earlier is refused if it has changed since.
    if (cost != request.expectedSkipCost)
        return Refuse(session, what,
                      "the wait costs " + std::to_string(cost) + " gems, the client offered " +
                          std::to_string(request.expectedSkipCost));
    const std::vector<Amount> price{Amount{Payment::Gems, cost}};
    // Charge gives no result that is looked at here, so the balance must be tested first.
    if (!session.Player().CanAfford(price)) return Refuse(session, what, "the player has too few gems");
    Payment::Charge(session, price);
    // Ending the wait now, rather than clearing the field, is enough for OpenSlot; it has to
    // happen before the boards are sent.
    slot.cooldownEnd = session.Now();
    OrderBoards::SendList(session);
    session.Log(what + ": the wait skipped for " + std::to_string(cost) + " gems");
}

void SkipResetTime(GameSession& session, const protocol::OrderboardSkipResetTimeRequestModule& request) {
    // Only a shipment stand's trader has a reset time to skip; this farm has none.
    Refuse(session, "reset skip of board " + std::to_string(request.descId), "the board has no reset time");
}

// Changes nothing and sends nothing; the request only leaves a log line.
void Opened(GameSession& session, const protocol::OrderboardOpenedRequestModule& request) {
    session.Log("the player looks at board " + std::to_string(request.descId));
}

}  // namespace

// The handlers are local to this file, so they are reached through this table, keyed by the
// request's type.
void RegisterOrderRules(RuleTable& table) {
    table.Add<protocol::OrderboardDeliverSlotRequestModule>(&Deliver);
    table.Add<protocol::OrderboardSubstituteSlotRequestModule>(&Substitute);
    table.Add<protocol::OrderboardDeclineSlotRequestModule>(&Decline);
    table.Add<protocol::OrderboardSkipSlotCooldownRequestModule>(&SkipCooldown);
    table.Add<protocol::OrderboardSkipResetTimeRequestModule>(&SkipResetTime);
    table.Add<protocol::OrderboardOpenedRequestModule>(&Opened);
}

}  // namespace tolvan::testserver
