#include "economy/Wallet.h"

#include "core/EventBus.h"
#include "core/Game.h"
#include "engine/Log.h"

namespace tolvan {

int32_t Wallet::GetAmount(int32_t descId) const {
    const auto found = currencies.find(descId);
    return found == currencies.end() ? 0 : found->second;
}

void Wallet::SetWalletData(const std::vector<DescAmount>& list) {
    currencies.clear();
    for (const DescAmount& currency : list) {
        if (!currencies.emplace(currency.descId, currency.amount).second) {
            engine::Debug::LogErrorFormat("Wallet: currency {} listed twice; keeping the first amount",
                                          currency.descId);
        }
    }
    hasWalletData = true;
    Game::EventBus().Post(TolvanEvent::OnWalletReset);
}

void Wallet::UpdateCurrency(const DescAmount& currency) {
    if (!hasWalletData) {
        engine::Debug::LogErrorFormat("Wallet: update of currency {} before the wallet data arrived",
                                      currency.descId);
        return;
    }
    int32_t& held = currencies[currency.descId];  // a currency not held yet starts at 0
    const int32_t change = currency.amount - held;
    held = currency.amount;
    if (change < 0) Game::EventBus().Post(TolvanEvent::OnCurrencyUpdated, CurrencyUpdatedEventData{currency, change});
}

}  // namespace tolvan
