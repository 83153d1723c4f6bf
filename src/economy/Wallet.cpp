/*
 * Keeps the balances the server reports and tells listeners about changes through two events.
 * SetWalletData has to come first, because UpdateCurrency refuses to work until it has run.
 * Decreases are announced by UpdateCurrency and gains by ReportCurrencyIncrease, which takes them
 * from the reward, so a higher balance arriving through UpdateCurrency is stored without an event.
 */
#include "economy/Wallet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/records/PremiumValue.h"
#include "economy/records/Price.h"
#include "economy/RewardData.h"
#include "engine/app/Log.h"
#include "world/desc/ExchangeableDesc.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

Wallet::Wallet() { Game::EventBus().Post<TolvanEvent::OnWalletReset>(); }

int32_t Wallet::GetAmount(int32_t descId) const {
    const auto found = currencies.find(descId);
    return found == currencies.end() ? 0 : found->second;
}

bool Wallet::CanAfford(const Price& price) const {
    for (const DescAmount& entry : price.entries) {
        const auto found = currencies.find(entry.descId);
        // A currency without an entry fails even for an amount of 0, while a price without entries
        // is always affordable.
        if (found == currencies.end() || found->second < entry.amount) return false;
    }
    return true;
}

int32_t Wallet::GetValueInHardCurrency(const Price& price) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    int32_t value = 0;
    for (const DescAmount& entry : price.entries) {
        const auto desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<ExchangeableDesc>(entry.descId) : nullptr;
        if (desc == nullptr) {
            engine::Debug::LogError("There is no ExchangeableDesc with  descId '" + std::to_string(entry.descId) + "'");
            continue;
        }
        // Rounding happens before adding: two entries worth 1.2 each count as 2 + 2 = 4, not as
        // 2.4 rounded up to 3.
        value = PremiumValue::Add(value, PremiumValue::RoundUp(PremiumValue::Of(*desc, entry.amount)));
    }
    return value;
}

void Wallet::RefreshListeners() const { Game::EventBus().Post<TolvanEvent::OnWalletReset>(); }

void Wallet::ReportCurrencyIncrease(const RewardData& reward, bool levelUp) const {
    // A reward without a record is reported under desc id 0.
    const int32_t descId = reward.desc != nullptr ? reward.desc->id : 0;
    Game::EventBus().Post<TolvanEvent::OnCurrencyUpdated>(
        CurrencyChangeNotification(reward.amount, DescAmount(descId, GetAmount(descId)), reward.sourceObjectId,
                                   reward.rewardEffectDataDescId, reward.slotIndex, levelUp));
}

std::string Wallet::ToString() const {
    FrontEnd* frontEnd = FrontEnd::Instance();
    std::string text = "Currencies: ";
    int number = 0;
    for (const auto& [descId, amount] : currencies) {
        const auto desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById(descId) : nullptr;
        const std::string name =
            desc != nullptr && !desc->descName().empty() ? desc->descName() : std::to_string(descId);
        text += "#" + std::to_string(number++) + ": (name: " + name + ", amount: " + std::to_string(amount) + ") ";
    }
    return text;
}

void Wallet::SetWalletData(const std::vector<DescAmount>& list) {
    currencies.clear();
    DuplicateEntries duplicates("Wallet", "currency");
    for (const DescAmount& currency : list) {
        if (!currencies.emplace(currency.descId, currency.amount).second) duplicates.Add(currency.descId);
    }
    duplicates.Report();
    // Set before the post, so a listener that asks HasWalletData already gets true.
    hasWalletData = true;
    Game::EventBus().Post<TolvanEvent::OnWalletReset>();
}

void Wallet::UpdateCurrency(const DescAmount& currency) {
    if (!hasWalletData) {
        engine::Debug::LogErrorFormat("Wallet: update of currency {} before the wallet data arrived", currency.descId);
        return;
    }
    // The lookup also inserts a missing currency, so CanAfford finds an entry for it from here on.
    int32_t& held = currencies[currency.descId];  // a currency not held yet starts at 0
    // Worked out wide: a negative balance from the server next to a large one must not wrap the change.
    const int32_t change = static_cast<int32_t>(std::clamp<int64_t>(
        int64_t{currency.amount} - held, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    // Stored after the change is worked out, as held is a reference to the old balance, and before
    // the post, so listeners read the new one. From 100, an update to 70 posts -30, while one to
    // 130 posts nothing.
    held = currency.amount;
    if (change < 0) Game::EventBus().Post<TolvanEvent::OnCurrencyUpdated>(CurrencyChangeNotification(change, currency));
}

}  // namespace tolvan
