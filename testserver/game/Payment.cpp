/*
 * Splits a price into what the player owns and gems for the rest, takes it and reports the new
 * balances. Settled only works out and checks the parts; Charge then takes that list as it stands,
 * so nothing may be spent between the two calls. SkipCost stands apart and only looks up a price.
 */
#include "testserver/game/Payment.h"

#include <algorithm>
#include <cmath>

#include "protocol/CurrencyUpdateResponseModule.h"
#include "protocol/StorageResponseModule.h"
#include "testserver/game/GameSession.h"

namespace tolvan::testserver {

// A wallet entry wins even at balance 0, the same order PlayerState follows when it checks and
// charges.
std::int64_t Payment::Owned(const PlayerState& player, std::int32_t descId) {
    if (player.Wallet.count(descId) != 0) return player.Balance(descId);
    const auto item = player.Storage.find(descId);
    return item != player.Storage.end() ? item->second : 0;
}

// An empty result is a failure only when `why` was set: a price that asks for nothing also settles
// to an empty list.
std::vector<Amount> Payment::Settled(GameSession& session, const std::vector<Amount>& price, std::string& why) {
    std::vector<Amount> settled;
    std::int64_t gems = 0;
    for (const Amount& part : price) {
        const std::int64_t owned = Owned(session.Player(), part.descId);
        const std::int64_t paid = std::min<std::int64_t>(owned, part.amount);
        if (paid > 0) settled.push_back(Amount{part.descId, static_cast<std::int32_t>(paid)});
        if (paid == part.amount) continue;
        const nlohmann::json* record = session.World().Records().Find(part.descId);
        const double cost = record != nullptr ? record->value("replacementCost", 0.0) : 0.0;
        if (cost <= 0.0) {
            why = "desc " + std::to_string(part.descId) + " is missing and cannot be bought";
            return {};
        }
        // Rounded up for each part on its own: 10 asked, 7 owned at cost 1.5 leaves 3 * 1.5 = 4.5,
        // so 5 gems.
        gems += static_cast<std::int64_t>(std::ceil(static_cast<double>(part.amount - paid) * cost));
    }
    if (gems > 0) settled.push_back(Amount{Gems, static_cast<std::int32_t>(gems)});
    // Gems may stand in the list twice, as a part of the price and as the substitute; CanAfford
    // adds both up before comparing.
    if (!session.Player().CanAfford(settled)) {
        why = "the player cannot afford it, not even with gems";
        return {};
    }
    return settled;
}

void Payment::Charge(GameSession& session, const std::vector<Amount>& settled) {
    PlayerState& player = session.Player();
    player.Charge(settled);
    bool items = false;
    for (const Amount& part : settled) {
        if (player.Wallet.count(part.descId) == 0) {
            items = true;
            continue;
        }
        protocol::CurrencyUpdateResponseModule wallet;
        wallet.currency->descId = part.descId;
        wallet.currency->amount = static_cast<std::int32_t>(player.Balance(part.descId));
        session.Send(wallet);
    }
    if (items) SendStorage(session);
}

void Payment::SendStorage(GameSession& session) {
    const PlayerState& player = session.Player();
    protocol::StorageResponseModule storage;
    storage.capacity = player.StorageCapacity;
    for (const auto& [descId, amount] : player.Storage) storage.items.emplace_back(descId, amount);
    session.Send(storage);
}

std::int32_t Payment::SkipCost(GameSession& session, std::int32_t tableDescId, std::int64_t millisLeft) {
    const std::int64_t seconds = millisLeft / 1000;
    const nlohmann::json* table = session.World().Records().Find(tableDescId);
    if (seconds <= 0 || table == nullptr) return 0;
    const std::vector<std::int64_t> times = table->value("maxTime", std::vector<std::int64_t>{});
    const std::vector<std::int32_t> costs = table->value("skipCost", std::vector<std::int32_t>{});
    const std::size_t steps = std::min(times.size(), costs.size());
    if (steps == 0) return 0;
    std::int32_t cost = costs[steps - 1];
    // The last step's time is not compared, since its cost is already the fallback. With times 60,
    // 300, 900 and costs 1, 3, 8, 90 seconds left cost 3 and 2000 cost 8.
    for (std::size_t index = 0; index + 1 < steps; ++index) {
        if (times[index] >= seconds) {
            cost = costs[index];
            break;
        }
    }
    return std::max(cost, 1);
}

}  // namespace tolvan::testserver
