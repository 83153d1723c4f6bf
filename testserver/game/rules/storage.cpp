// Sales from the storage. The server sells only what the player stores, of items whose
// record allows selling from the storage, and pays the record's base price per unit in
// coins; a refused sale resends the storage as it stands, so a client that showed the sale
// early is corrected.

#include <cmath>
#include <string>

#include "protocol/CurrencyUpdateResponseModule.h"
#include "protocol/SellItemRequestModule.h"
#include "protocol/StorageResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

constexpr std::int32_t kCoins = 50001;

void SendStorage(GameSession& session) {
    const PlayerState& player = session.Player();
    protocol::StorageResponseModule storage;
    storage.capacity = player.StorageCapacity;
    for (const auto& [descId, amount] : player.Storage) storage.items.emplace_back(descId, amount);
    session.Send(storage);
}

void Sell(GameSession& session, const protocol::SellItemRequestModule& request) {
    PlayerState& player = session.Player();
    const auto refuse = [&](const std::string& why) {
        SendStorage(session);
        session.Log("sale of " + std::to_string(request.amount) + " x " + std::to_string(request.descId) +
                    " refused: " + why);
    };
    const nlohmann::json* record = session.World().Records().Find(request.descId);
    if (record == nullptr || record->value("$type", std::string()) != "Tolvan.ItemDesc")
        return refuse("no such item");
    if (!record->value("sellFromBarn", false)) return refuse("it is not sold from the storage");
    const auto stored = player.Storage.find(request.descId);
    const int have = stored != player.Storage.end() ? stored->second : 0;
    if (request.amount <= 0 || request.amount > have)
        return refuse("the player stores " + std::to_string(have));
    const auto coins = static_cast<std::int64_t>(std::lround(record->value("baseSellPrice", 0.0) * request.amount));
    stored->second -= request.amount;
    if (stored->second == 0) player.Storage.erase(stored);
    player.Wallet[kCoins] += coins;
    SendStorage(session);
    protocol::CurrencyUpdateResponseModule wallet;
    wallet.currency->descId = kCoins;
    wallet.currency->amount = static_cast<std::int32_t>(player.Balance(kCoins));
    session.Send(wallet);
    session.Log("sold " + std::to_string(request.amount) + " x " + std::to_string(request.descId) + " for " +
                std::to_string(coins) + " coins");
}

}  // namespace

void RegisterStorageRules(RuleTable& table) { table.Add<protocol::SellItemRequestModule>(&Sell); }

}  // namespace tolvan::testserver
