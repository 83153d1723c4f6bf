#pragma once

// The player's currencies by desc id. Soft currency is desc 50001, premium 50002.

#include <cstdint>
#include <map>
#include <vector>

#include "world/DescAmount.h"

namespace tolvan {

// Payload of `OnCurrencyUpdated`: the currency as it is now and the (negative) change.
struct CurrencyUpdatedEventData {
    DescAmount Currency;
    int32_t Change = 0;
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

    bool HasWalletData() const { return hasWalletData; }

private:
    std::map<int32_t, int32_t> currencies;
    bool hasWalletData = false;
};

}  // namespace tolvan
