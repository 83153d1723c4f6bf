// Daily gifts: a gift goes to a friend (or the built-in fake friend) once a day while the
// player has gifts left; the answer is always today's gifts, unchanged on a refusal. A friend
// the player gifted sends a gift back a while later; a claim of a gift on the player's farm
// hands its reward over once (FarmGifts).

#include <algorithm>
#include <string>

#include "protocol/GiftClaimRequestModule.h"
#include "protocol/GiftRequestModule.h"
#include "testserver/game/FarmGifts.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/Gifting.h"
#include "testserver/game/PlayerState.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

bool Contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void SendGift(GameSession& session, const protocol::GiftRequestModule& request) {
    PlayerState& player = session.Player();
    const std::string who = "player " + std::to_string(request.playerId);
    std::string refusal;
    if (request.playerId != Gifting::FakeFriendId && !Contains(player.Friends, request.playerId))
        refusal = who + " is no friend";
    else if (request.isGiftBack && request.playerId == Gifting::FakeFriendId)
        refusal = "no gift back to the fake friend";
    else if (Contains(player.GiftedToday, request.playerId))
        refusal = who + " has a gift today already";
    else if (Gifting::GiftsLeft(session) <= 0)
        refusal = "no gifts left today";
    if (!refusal.empty()) {
        session.Log("gift refused: " + refusal);
    } else {
        player.GiftedToday.push_back(request.playerId);
        session.Log("gift sent to " + who + (request.isGiftBack ? " (a gift back)" : ""));
        // A friend answers a gift with one of its own; a gift back ends the exchange.
        if (request.playerId != Gifting::FakeFriendId && !request.isGiftBack)
            FarmGifts::ScheduleGiftBack(session, request.playerId);
    }
    Gifting::SendState(session);
}

void ClaimGift(GameSession& session, const protocol::GiftClaimRequestModule& request) {
    FarmGifts::Claim(session, request.giftId);
}

}  // namespace

void RegisterGiftingRules(RuleTable& table) {
    table.Add<protocol::GiftRequestModule>(&SendGift);
    table.Add<protocol::GiftClaimRequestModule>(&ClaimGift);
}

}  // namespace tolvan::testserver
