#pragma once

// The head-up display's row of currency bars. It always shows the default currencies, adds
// a bar for each currency of the prices an open purchase popup shows, marks what the player
// cannot afford, and animates every balance change once its reward icons have landed.

#include <deque>
#include <vector>

#include "core/events/EventPayload.h"
#include "economy/records/Price.h"
#include "economy/Wallet.h"
#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "ui/kernel/BaseUi.h"
#include "ui/hud/CurrencyBarUi.h"

namespace tolvan {

class CurrenciesUi : public BaseUi {
public:
    engine::Handle<engine::Transform> ScreenPositionRectTransform;
    engine::Template currencyBarPrototype;
    // Premium currency only.
    engine::Template currencyBarPrototypeHc;
    engine::Handle<engine::Transform> currenciesRoot;
    engine::Handle<engine::GameObject> CurrencyBarGraveyard;

    static constexpr int SkipTimersCurrencyDescId = 50025;
    // Seconds until the reward icons of a rise have landed, and of a delayed bonus reward.
    static constexpr float RewardArrivalSeconds = 2.3f;
    static constexpr float BonusRewardArrivalSeconds = 3.3f;

    static void RegisterType();

    void Awake() override;
    void OnDestroy() override;

    void SetDefaultCurrencies(const std::vector<int>& currencyDescIds);
    void AddDefaultCurrency(int currencyDescId);
    void RemoveDefaultCurrency(int currencyDescId);
    void ShowDefaultCurrencies();
    void ResetBarsToDefaultCurrencies();
    const std::vector<Price>& GetProductPrices() const { return productPrices; }
    // Prices given here hold currencies only; callers check that.
    void SetProductPrice(const Price* productPrice);
    void SetProductPrices(std::vector<Price> newProductPrices);
    void UpdateBars();
    void SetTopElement(engine::GameObject* element);
    CurrencyBarUi* AddTemporaryCurrencyBar(int currencyDescId) { return AddCurrencyBar(currencyDescId, false); }
    CurrencyBarUi* AddCurrencyBar(int currencyDescId, bool registerBar);
    bool TryFindCurrencyBar(int currencyDescId, CurrencyBarUi*& found) const;
    const std::vector<int>& DefaultCurrencies() const { return defaultCurrencies; }
    // The amount colour of a currency the shown price needs more of than the wallet holds:
    // the visual database's colour for lacking currency.
    static engine::Color LackingColor();
    std::vector<CurrencyBarUi*> CurrencyBars() const;

    void HandleWalletReset();
    // nullptr: an untyped post without the change.
    void HandleCurrencyUpdate(const CurrencyChangeNotification* notification);
    // The level-up screen has closed: the changes it held back show in arrival order.
    void HandleLevelUpCurrencies();
    void ShowCurrencyUpdate(const CurrencyChangeNotification& notification);
    void HandleCurrencyUpdateExecute(const CurrencyChangeNotification& notification);

private:
    // The rise's icons fly to the row; when they land the coin or gem sound plays, and gems
    // also play their buff on the farmer.
    void FlyRewardIcons(const CurrencyChangeNotification& notification);
    // The bar of that currency, registered now when it has none.
    CurrencyBarUi* RegisteredBar(int currencyDescId, std::vector<CurrencyBarUi*>& toDrop);
    void DropRegistered(CurrencyBarUi* bar);

    std::vector<engine::Handle<CurrencyBarUi>> currencyBars;
    std::vector<int> defaultCurrencies;
    std::vector<Price> productPrices;
    engine::Handle<engine::GameObject> topElement;
    std::deque<CurrencyChangeNotification> currencyChangeQueue;
};

}  // namespace tolvan
