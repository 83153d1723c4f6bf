/*
 * Applies bought content to the player's state part by part while building the reward list that
 * mirrors it. The list goes out once all parts are applied, followed by the unlock inventory if a
 * part was unlockable. Grant sends no balances; those go out through SendBalance and SendBalances.
 */
#include "testserver/game/ShopGrants.h"

#include <string>

#include "protocol/CurrencyUpdateResponseModule.h"
#include "protocol/RewardListResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/ShopOffers.h"

namespace tolvan::testserver {

namespace {

constexpr std::int32_t kSoft = 50001;
constexpr std::int32_t kPremium = 50002;
constexpr std::int32_t kEnergy = 130022;

// Parts and companions are owned once; everything else is counted.
bool IsUnlockable(const std::string& type) {
    return type == "Tolvan.CustomizationDesc" || type == "Tolvan.CompanionDesc";
}

}  // namespace

void ShopGrants::SendBalance(GameSession& session, std::int32_t descId) {
    protocol::CurrencyUpdateResponseModule wallet;
    wallet.currency->descId = descId;
    wallet.currency->amount = static_cast<std::int32_t>(session.Player().Balance(descId));
    session.Send(wallet);
}

void ShopGrants::SendBalances(GameSession& session) {
    for (const std::int32_t currency : {kSoft, kPremium}) SendBalance(session, currency);
}

void ShopGrants::Grant(GameSession& session, const std::vector<Amount>& content) {
    PlayerState& player = session.Player();
    protocol::RewardListResponseModule reward;
    reward.effectDataDescId = -1;
    reward.sourceObjectId = -1;
    reward.slotIndex = -1;
    bool unlocked = false;
    for (const Amount& part : content) {
        protocol::RewardModule entry;
        entry.descId = part.descId;
        entry.amount = part.amount;
        reward.data.push_back(entry);
        if (part.descId == kEnergy) {
            // Starts from the energy as of now, not the stored figure, since the next line
            // restarts the restore time. With 7 at this moment and a part of 20, current becomes
            // 27; no cap is applied here.
            player.Energy.current = player.EnergyAt(session.Now()) + part.amount;
            player.Energy.lastRestore = session.Now();
        } else if (part.descId == kSoft || part.descId == kPremium) {
            player.Wallet[part.descId] += part.amount;
        } else if (IsUnlockable(session.World().Records().TypeOf(part.descId))) {
            // Ownership has no count, so the amount is ignored here, though the reward entry still
            // carries it.
            player.Unlocks.insert(part.descId);
            player.Looks.parts.insert(part.descId);
            unlocked = true;
        } else {
            // A missing entry starts at zero: a first grant of 5 stores 5, a second makes it 10.
            player.Storage[part.descId] += part.amount;
        }
    }
    session.Send(reward);
    if (unlocked) ShopOffers::SendUnlocks(session);
}

}  // namespace tolvan::testserver
