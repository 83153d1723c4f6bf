#pragma once

// The player's currencies by desc id. Soft currency is desc 50001, premium 50002.

#include <cstdint>
#include <map>
#include <vector>

#include "world/desc/DescAmount.h"

namespace tolvan {

class Price;

// Payload of `OnCurrencyUpdated`: the currency with its new absolute amount and the change.
struct CurrencyChangeNotification {
    int32_t CurrencyAmountDelta = 0;
    DescAmount Currency;
    int32_t SourceObjectId = -1;
    // 0 or more marks a delayed bonus reward, whose icons land later.
    int32_t RewardEffectDataDescId = -1;
    int32_t SlotIndex = 0;
    // Held back until the level-up screen has closed.
    bool LevelUp = false;

    bool IsDelayedBonusReward() const { return RewardEffectDataDescId >= 0; }
};

class Wallet {
public:
    static constexpr int32_t SoftCurrencyDescId = 50001;
    static constexpr int32_t HardCurrencyDescId = 50002;

    Wallet() = default;

    // The held amount of that currency; 0 when the wallet holds no entry for it.
    int32_t GetAmount(int32_t descId) const;

    // Replaces the wallet by the server's list and posts `OnWalletReset`. A desc id sent twice is logged and the
    // first entry kept.
    void SetWalletData(const std::vector<DescAmount>& currencies);

    // Sets one currency's amount; when it went down, posts `OnCurrencyUpdated`. Before the first wallet list it is
    // logged and ignored, since an amount without the list would be overwritten and misread as the balance.
    void UpdateCurrency(const DescAmount& currency);

    // Every entry is a currency held with at least that amount; an item entry makes it false.
    bool CanAfford(const Price& price) const;
    // The premium-currency value of a price: per entry the ceiling of its replacement cost
    // times the amount. An entry without exchangeable desc is logged and adds nothing.
    static int32_t GetValueInHardCurrency(const Price& price);

    bool HasWalletData() const { return hasWalletData; }
    // Every balance, by desc id.
    std::vector<DescAmount> Currencies() const {
        std::vector<DescAmount> all;
        for (const auto& [descId, amount] : currencies) all.emplace_back(descId, amount);
        return all;
    }

private:
    std::map<int32_t, int32_t> currencies;
    bool hasWalletData = false;
};

}  // namespace tolvan
