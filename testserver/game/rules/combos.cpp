// The cooking stations: a combination is tried when the station is free, has attempts left
// and the ingredients fit its slots and its list; what the player lacks of them is settled
// in gems (the client offers that before it asks). The dish is decided here and waits,
// after its cooking time, to be collected. Either cool-down is skipped for the skip table's
// gems. Every answer is the station's whole state, so a refused request leaves the client
// as it was; a request for a minigame the records do not know is only logged.

#include <algorithm>
#include <string>
#include <vector>

#include "protocol/ClaimComboRequestModule.h"
#include "protocol/SkipAttemptsCooldownRequestModule.h"
#include "protocol/SkipComboCooldownRequestModule.h"
#include "protocol/TryComboRequestModule.h"
#include "testserver/game/ComboKitchen.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/Payment.h"
#include "testserver/game/ShopGrants.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

std::string What(std::int32_t descId) { return "cooking station " + std::to_string(descId); }

// The record of the request's minigame; null (logged) when there is none.
const nlohmann::json* Station(GameSession& session, std::int32_t descId, const char* request) {
    const nlohmann::json* record = ComboKitchen::Record(session, descId);
    if (record == nullptr) session.Log(std::string(request) + " for " + std::to_string(descId) + " ignored: no such minigame");
    return record;
}

// It needs the station's record to send the state, so it can be used only after Station has found
// one. An unknown minigame ends in Station's log line instead, with no reply.
void Refuse(GameSession& session, std::int32_t descId, const nlohmann::json& record, const std::string& why) {
    ComboKitchen::SendState(session, descId, record);
    session.Log(What(descId) + ": refused: " + why);
}

// Why these ingredients may not go in, empty when they may.
std::string IngredientObstacle(GameSession& session, const nlohmann::json& record, const std::vector<std::int32_t>& ingredients) {
    // With minIngredients 2 and numberOfSlots 4, one ingredient is too few, two to four pass and
    // five are too many. A record that names no slots has room for none.
    if (static_cast<int>(ingredients.size()) < record.value("minIngredients", 1)) return "too few ingredients";
    if (static_cast<int>(ingredients.size()) > record.value("numberOfSlots", 0)) return "more ingredients than slots";
    const nlohmann::json* list = session.World().Records().Find(record.value("ingredientDescList", 0));
    // A missing list record leaves `allowed` empty, so every ingredient is refused rather than let
    // through.
    const std::vector<std::int32_t> allowed = list != nullptr ? list->value("descIds", std::vector<std::int32_t>{}) : std::vector<std::int32_t>{};
    for (const std::int32_t ingredient : ingredients) {
        if (std::find(allowed.begin(), allowed.end(), ingredient) == allowed.end())
            return "item " + std::to_string(ingredient) + " is no ingredient here";
        const nlohmann::json* item = session.World().Records().Find(ingredient);
        // The level is checked only for an item that has a record; one on the list without a
        // record passes. Repeated ingredients are allowed, each being checked on its own.
        if (item != nullptr && item->value("unlockLevel", 0) > session.Player().Level)
            return "item " + std::to_string(ingredient) + " is not unlocked yet";
    }
    return {};
}

// Try stores the dish and its cooking end together, so during cooking both conditions hold.
// Testing the cooking time first gives the exact reason, and the waiting dish is reported only
// once it is done.
std::string StationObstacle(GameSession& session, const nlohmann::json& record, const ComboState& state) {
    if (session.Player().Level < record.value("unlockLevel", 0)) return "the station is not unlocked yet";
    if (state.comboCooldownEnd > session.Now()) return "a dish is cooking";
    if (state.resultComboDescId > 0) return "a dish waits to be collected";
    if (state.attempts <= 0) return "no attempts left";
    return {};
}

// Each ingredient fills one slot and costs one piece, and repeats are summed: 7, 9, 7 becomes two
// of 7 and one of 9. Payment thus sees the full need of an item in one entry.
std::vector<Amount> PriceOf(const std::vector<std::int32_t>& ingredients) {
    std::vector<Amount> price;
    for (const std::int32_t ingredient : ingredients) {
        const auto same = std::find_if(price.begin(), price.end(), [&](const Amount& a) { return a.descId == ingredient; });
        if (same != price.end()) ++same->amount;
        else price.push_back(Amount{ingredient, 1});
    }
    return price;
}

// The checks run from the station to the ingredients to the payment, each only while `why` is
// still empty, so the first obstacle is the one logged. Nothing is charged or changed until all
// have passed, and the dish is fixed here, so Claim only hands out what was stored.
void Try(GameSession& session, const protocol::TryComboRequestModule& request) {
    const nlohmann::json* record = Station(session, request.descId, "combo try");
    if (record == nullptr) return;
    ComboState& state = ComboKitchen::Of(session, request.descId, *record);
    const std::vector<std::int32_t> ingredients(request.ingredients.begin(), request.ingredients.end());
    std::string why = StationObstacle(session, *record, state);
    if (why.empty()) why = IngredientObstacle(session, *record, ingredients);
    std::vector<Amount> settled;
    // Settled reports a failure through `why`, which is tested next; the settled amounts are used
    // only when it stayed empty.
    if (why.empty()) settled = Payment::Settled(session, PriceOf(ingredients), why);
    if (!why.empty()) return Refuse(session, request.descId, *record, why);
    Payment::Charge(session, settled);
    const std::int32_t dish = ComboKitchen::DishOf(session, *record, ingredients);
    // A dish is a discovery when it is neither the station's failure dish nor already known. With
    // failure dish 50 and 61 known, 50 and 61 are no discovery, while 62 is and joins the known
    // ones.
    const bool found = dish != record->value("failureComboDescId", -1) &&
                       std::find(state.knownCombos.begin(), state.knownCombos.end(), dish) == state.knownCombos.end();
    if (found) state.knownCombos.push_back(dish);
    // Set on every try, to false as well, because Claim pays the discovery rewards by this flag.
    // It has to be kept, since by then the dish is already among the known ones.
    state.newDiscovery = found;
    state.ingredients = ingredients;
    state.resultComboDescId = dish;
    state.comboCooldownEnd = session.Now() + record->value("cooldownPerAttempt", 0) * ComboKitchen::MillisPerSecond;
    // StationObstacle has made sure of at least one attempt. Going from 3 to 2 leaves the attempts
    // cool-down alone; going from 1 to 0 starts it, beside the dish's own cooking time.
    if (--state.attempts <= 0)
        state.attemptsCooldownEnd = session.Now() + record->value("cooldownRefreshAttempts", 0) * ComboKitchen::MillisPerSecond;
    ComboKitchen::SendState(session, request.descId, *record);
    session.Log(What(request.descId) + ": cooks dish " + std::to_string(dish) + (found ? ", a new one" : "") + "; " +
                std::to_string(state.attempts) + " attempts left");
}

// A dish can be collected from the very moment its cooking ends, so a claim passes right after a
// skip. Claiming uses no attempt, and a second claim finds no dish.
void Claim(GameSession& session, const protocol::ClaimComboRequestModule& request) {
    const nlohmann::json* record = Station(session, request.descId, "combo claim");
    if (record == nullptr) return;
    ComboState& state = ComboKitchen::Of(session, request.descId, *record);
    if (state.resultComboDescId <= 0) return Refuse(session, request.descId, *record, "no dish to collect");
    if (state.comboCooldownEnd > session.Now()) return Refuse(session, request.descId, *record, "the dish is still cooking");
    const nlohmann::json* dish = session.World().Records().Find(state.resultComboDescId);
    std::vector<Amount> rewards;
    // A dish without a record gives no rewards, yet it is still cleared below; otherwise it would
    // block every later try at the station.
    if (dish != nullptr) {
        for (const char* field : {"standardRewards", "discoveryRewards"}) {
            if (std::string(field) == "discoveryRewards" && !state.newDiscovery) continue;
            for (const nlohmann::json& reward : dish->value(field, nlohmann::json::array()))
                rewards.push_back(Amount{reward.value("descId", 0), reward.value("amount", 0)});
        }
    }
    // Kept for the log, as the next line overwrites it. Any value of 0 or less means no dish, in
    // line with the tests in StationObstacle and Claim.
    const std::int32_t collected = state.resultComboDescId;
    state.resultComboDescId = -1;
    state.newDiscovery = false;
    state.ingredients.clear();
    if (!rewards.empty()) {
        ShopGrants::Grant(session, rewards);
        // Balances and storage are both sent, since the rewards may hold currencies as well as
        // goods.
        ShopGrants::SendBalances(session);
        Payment::SendStorage(session);
    }
    ComboKitchen::SendState(session, request.descId, *record);
    session.Log(What(request.descId) + ": dish " + std::to_string(collected) + " collected");
}

// Skips one of the station's cool-downs: `end` is the one the request names.
template <typename Request>
void Skip(GameSession& session, const Request& request, bool cooking) {
    const nlohmann::json* record = Station(session, request.descId, cooking ? "combo skip" : "attempts skip");
    if (record == nullptr) return;
    ComboState& state = ComboKitchen::Of(session, request.descId, *record);
    // A reference, so that setting `end` below changes the station's own field. The other
    // cool-down is not touched by the skip.
    std::int64_t& end = cooking ? state.comboCooldownEnd : state.attemptsCooldownEnd;
    // Both times are in milliseconds: an end of 90000 at time 60000 leaves 30000 to be priced. A
    // cool-down that is over or was never started gives 0 or less and is refused before any gems
    // are taken.
    const std::int64_t left = end - session.Now();
    if (left <= 0) return Refuse(session, request.descId, *record, cooking ? "nothing is cooking" : "the attempts are not on a cool-down");
    const std::int32_t table = record->value(cooking ? "skipTimersComboDescId" : "skipTimersAttemptsDescId", 0);
    const std::vector<Amount> price{Amount{Payment::Gems, Payment::SkipCost(session, table, left)}};
    if (!session.Player().CanAfford(price)) return Refuse(session, request.descId, *record, "the skip costs more gems than the player has");
    Payment::Charge(session, price);
    end = session.Now();
    // The result is dropped: Of is called again for its effect on the station now that the
    // attempts cool-down has ended, and it must run before the state is sent.
    if (!cooking) ComboKitchen::Of(session, request.descId, *record);
    ComboKitchen::SendState(session, request.descId, *record);
    session.Log(What(request.descId) + (cooking ? ": cooking" : ": attempts cool-down") + " skipped for " +
                std::to_string(price.front().amount) + " gems");
}

}  // namespace

// Both skip requests share the Skip template, which needs only their descId; the flag given here
// picks the cool-down, the skip table and the wording.
void RegisterComboRules(RuleTable& table) {
    table.Add<protocol::TryComboRequestModule>(&Try);
    table.Add<protocol::ClaimComboRequestModule>(&Claim);
    table.Add<protocol::SkipComboCooldownRequestModule>(
        [](GameSession& session, const protocol::SkipComboCooldownRequestModule& r) { Skip(session, r, true); });
    table.Add<protocol::SkipAttemptsCooldownRequestModule>(
        [](GameSession& session, const protocol::SkipAttemptsCooldownRequestModule& r) { Skip(session, r, false); });
}

}  // namespace tolvan::testserver
