/*
 * Keeps the state of each cooking station with the player, turns it into messages, and finds the
 * dish that a set of ingredients makes. Record checks that an id names a minigame; its result then
 * goes to Of, which creates or refreshes the state before Wire copies it. SendState does this for
 * one station and List for all of them. DishOf reads records only and changes no state.
 */
#include "testserver/game/ComboKitchen.h"

#include <algorithm>

#include "testserver/game/GameSession.h"

namespace tolvan::testserver {

namespace {

// Both lists are copies, so sorting leaves the record and the caller's order untouched. Repeats
// count: {1, 2, 2} matches {2, 1, 2} but not {1, 2}.
bool SameIngredients(std::vector<std::int32_t> a, std::vector<std::int32_t> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

}  // namespace

const nlohmann::json* ComboKitchen::Record(GameSession& session, std::int32_t descId) {
    const nlohmann::json* record = session.World().Records().Find(descId);
    return record != nullptr && record->value("$type", "") == RecordType ? record : nullptr;
}

ComboState& ComboKitchen::Of(GameSession& session, std::int32_t descId, const nlohmann::json& record) {
    auto& stations = session.Player().ComboMinigames;
    auto found = stations.find(descId);
    if (found == stations.end()) {
        ComboState fresh;
        fresh.attempts = record.value("attempts", 0);
        found = stations.emplace(descId, fresh).first;
    }
    ComboState& state = found->second;
    // An end of 0 means that no cool-down runs. The refill happens on the first read at or after
    // the end, and zeroing the end keeps later reads from refilling again.
    if (state.attemptsCooldownEnd != 0 && state.attemptsCooldownEnd <= session.Now()) {
        state.attempts = record.value("attempts", 0);
        state.attemptsCooldownEnd = 0;
    }
    return state;
}

protocol::ComboMinigameResponseModule ComboKitchen::Wire(std::int32_t descId, const ComboState& state) {
    // Attempts travel as a signed byte: 200 in the state goes out as 127, while the state keeps
    // 200.
    return protocol::ComboMinigameResponseModule(
        descId, state.comboCooldownEnd, state.newDiscovery, static_cast<std::int8_t>(std::clamp(state.attempts, 0, 127)),
        std::vector<std::int32_t>(state.ingredients), std::vector<std::int32_t>(state.knownCombos), state.attemptsCooldownEnd,
        state.resultComboDescId);
}

void ComboKitchen::SendState(GameSession& session, std::int32_t descId, const nlohmann::json& record) {
    session.Send(Wire(descId, Of(session, descId, record)));
}

protocol::ComboMinigameListResponseModule ComboKitchen::List(GameSession& session) {
    protocol::ComboMinigameListResponseModule list;
    for (const std::int32_t descId : session.World().Records().IdsOfType(RecordType))
        if (const nlohmann::json* record = Record(session, descId)) list.states.push_back(Wire(descId, Of(session, descId, *record)));
    return list;
}

std::int32_t ComboKitchen::DishOf(GameSession& session, const nlohmann::json& record,
                                  const std::vector<std::int32_t>& ingredients) {
    // Without a dish list the loop has nothing to visit and the failure dish is the answer, or -1
    // when the record names none.
    const nlohmann::json* dishes = session.World().Records().Find(record.value("validComboDescList", 0));
    for (const std::int32_t dishId : dishes != nullptr ? dishes->value("descIds", std::vector<std::int32_t>{})
                                                       : std::vector<std::int32_t>{}) {
        const nlohmann::json* dish = session.World().Records().Find(dishId);
        if (dish != nullptr && SameIngredients(dish->value("ingredients", std::vector<std::int32_t>{}), ingredients))
            return dishId;
    }
    return record.value("failureComboDescId", -1);
}

}  // namespace tolvan::testserver
