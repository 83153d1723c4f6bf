// The premium pass of a running event, for premium currency. The server prices it from the
// event's record and sells it once per run: a second request for a bought pass, a pass of an
// event that is not running, or one the player cannot afford is refused, and the event's state
// is sent again so the client stops waiting.

#include <string>
#include <vector>

#include "protocol/EventBuyPremiumPassRequestModule.h"
#include "testserver/game/DesignRecords.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/PlayerState.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/ShopGrants.h"
#include "testserver/game/TimedEvents.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

constexpr std::int32_t kPremium = 50002;

void BuyPass(GameSession& session, const protocol::EventBuyPremiumPassRequestModule& request) {
    const std::string id = std::to_string(request.uniqueId);
    RunningEvent* event = TimedEvents::Find(session, request.uniqueId);
    if (event == nullptr || event->endsAt <= session.Now()) {
        session.Log("event pass refused: no running event " + id);
        return;
    }
    const auto refuse = [&](const std::string& why) {
        session.Log("event pass refused: " + why);
        TimedEvents::SendState(session, *event);
    };
    if (event->passBought) return refuse("the pass of event " + id + " is bought already");
    const nlohmann::json* record = session.World().Records().Find(event->descId);
    const std::int32_t price = record != nullptr ? record->value("passGemPrice", 0) : 0;
    if (price <= 0) return refuse("event " + id + " sells no pass");
    if (!session.Player().Charge({Amount{kPremium, price}})) return refuse("the pass of event " + id + " is too dear");
    event->passBought = true;
    ShopGrants::SendBalances(session);
    TimedEvents::SendState(session, *event);
    session.Log("event pass of event " + id + " bought for " + std::to_string(price) + " gems");
}

}  // namespace

void RegisterEventRules(RuleTable& table) { table.Add<protocol::EventBuyPremiumPassRequestModule>(&BuyPass); }

}  // namespace tolvan::testserver
