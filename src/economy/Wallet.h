#pragma once

// The player's currencies by desc id. Soft currency is desc 50001, premium 50002.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "world/desc/DescAmount.h"

namespace tolvan {

class Price;
class RewardData;

// Payload of `OnCurrencyUpdated`: the currency with the amount to show and the change.
struct CurrencyChangeNotification {
    CurrencyChangeNotification() = default;
    // A change without a source: a spend the server reported.
    CurrencyChangeNotification(int32_t delta, DescAmount currency, bool levelUp = false)
        : CurrencyAmountDelta(delta), Currency(currency), LevelUp(levelUp) {}
    CurrencyChangeNotification(int32_t delta, DescAmount currency, int32_t sourceObjectId, int32_t rewardEffectDescId,
                               int32_t slotIndex, bool levelUp)
        : CurrencyAmountDelta(delta),
          Currency(currency),
          SourceObjectId(sourceObjectId),
          RewardEffectDataDescId(rewardEffectDescId),
          SlotIndex(slotIndex),
          LevelUp(levelUp) {}

    int32_t CurrencyAmountDelta = 0;
    DescAmount Currency;
    int32_t SourceObjectId = -1;
    // 0 or more marks a delayed bonus reward, whose icons land later.
    int32_t RewardEffectDataDescId = -1;
    int32_t SlotIndex = -1;
    // Held back until the level-up screen has closed.
    bool LevelUp = false;

    bool IsDelayedBonusReward() const { return RewardEffectDataDescId >= 0; }
};

class Wallet {
public:
    static constexpr int32_t SoftCurrencyDescId = 50001;
    static constexpr int32_t HardCurrencyDescId = 50002;

    // Starts empty and says so, so that bars built before the server's list show nothing.
    Wallet();

    // The held amount of that currency; 0 when the wallet holds no entry for it.
    int32_t GetAmount(int32_t descId) const;

    // Replaces the wallet by the server's list and posts `OnWalletReset`. A desc id sent twice is logged and the
    // first entry kept.
    void SetWalletData(const std::vector<DescAmount>& currencies);

    // Sets one currency's amount; when it went down, posts `OnCurrencyUpdated`. Before the first wallet list it is
    // logged and ignored, since an amount without the list would be overwritten and misread as the balance.
    void UpdateCurrency(const DescAmount& currency);

    // Posts `OnWalletReset` again; nothing changes.
    void RefreshListeners() const;
    // Posts `OnCurrencyUpdated` for a received reward, with the balance the wallet holds now;
    // the balance itself waits for the server's update. A reward of a currency the wallet
    // holds no entry for shows from 0.
    void ReportCurrencyIncrease(const RewardData& reward, bool levelUp) const;

    // Every entry is a currency held with at least that amount; an item entry makes it false.
    bool CanAfford(const Price& price) const;
    // The premium-currency value of a price: per entry the ceiling of its replacement cost
    // times the amount (what charges and offers show). An entry without exchangeable desc is
    // logged and adds nothing; a negative amount adds nothing, and the sum stops at int32 max.
    // Compare `Price::GetReplacementCost`, which rounds the sum once.
    static int32_t GetValueInHardCurrency(const Price& price);

    // "Currencies: " and per entry "#n: (name: …, amount: …) ".
    std::string ToString() const;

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
