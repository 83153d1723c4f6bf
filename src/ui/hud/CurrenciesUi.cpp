/*
 * Keeps a set of registered bars matched to two lists, the default currencies and the prices on
 * show, and plays balance changes on them. Changes to either list end in UpdateBars, which reuses,
 * creates, colours and drops bars. A balance change goes from HandleCurrencyUpdate to
 * ShowCurrencyUpdate and, after a delay, to HandleCurrencyUpdateExecute; changes marked as
 * level-up wait in a queue first. A currency without a registered bar gets a temporary one, which
 * is kept out of currencyBars and removes itself.
 */
#include "ui/hud/CurrenciesUi.h"

#include <algorithm>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/IRewardFlights.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/RewardData.h"
#include "engine/ui/UiPresenter.h"
#include "ui/icons/FlyingElementEffect.h"
#include "ui/icons/FlyingItemUi.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/FxPrefabs.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "services/audio/AudioEvent.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/kernel/IUiSounds.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

void CurrenciesUi::RegisterType() {
    // The static's initializer runs on the first call only. The bar type goes first because
    // AddCurrencyBar creates CurrencyBarUi objects from the two templates read here.
    static const bool registered = [] {
        CurrencyBarUi::RegisterType();
        engine::TypeRegistry::Register<CurrenciesUi>("Tolvan.CurrenciesUi")
            .Base<BaseUi>()
            .Field("ScreenPositionRectTransform", &CurrenciesUi::ScreenPositionRectTransform)
            .FieldWith("currencyBarPrototype",
                       [](CurrenciesUi& ui, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(ui.currencyBarPrototype, json, context);
                       })
            .FieldWith("currencyBarPrototypeHc",
                       [](CurrenciesUi& ui, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(ui.currencyBarPrototypeHc, json, context);
                       })
            .Field("currenciesRoot", &CurrenciesUi::currenciesRoot)
            .Field("CurrencyBarGraveyard", &CurrenciesUi::CurrencyBarGraveyard);
        return true;
    }();
    (void)registered;
}

void CurrenciesUi::Awake() {
    Game::EventBus().Listen<TolvanEvent::OnWalletReset>(this, &CurrenciesUi::HandleWalletReset);
    Game::EventBus().Listen<TolvanEvent::OnCurrencyUpdated>(this, &CurrenciesUi::HandleCurrencyUpdate);
    if (engine::Transform* root = currenciesRoot.Get()) {
        // Detached first: destruction waits for the frame's end, and the bars made now must
        // not be ordered among the template's leftovers.
        while (root->childCount() > 0) {
            engine::GameObject* child = root->GetChild(0)->gameObject();
            child->transform()->SetParent(nullptr, false);
            engine::Object::Destroy(child);
        }
    }
    ShowDefaultCurrencies();
}

// The bus was given this object's plain pointer in Awake, so both listeners must be taken off
// before the object goes.
void CurrenciesUi::OnDestroy() {
    Game::EventBus().Unlisten<TolvanEvent::OnWalletReset>(this, &CurrenciesUi::HandleWalletReset);
    Game::EventBus().Unlisten<TolvanEvent::OnCurrencyUpdated>(this, &CurrenciesUi::HandleCurrencyUpdate);
}

void CurrenciesUi::SetDefaultCurrencies(const std::vector<int>& currencyDescIds) {
    defaultCurrencies = currencyDescIds;
    UpdateBars();
}

// A currency already among the defaults is left where it is, which keeps the ids unique here and
// the order of the bars stable.
void CurrenciesUi::AddDefaultCurrency(int currencyDescId) {
    if (std::find(defaultCurrencies.begin(), defaultCurrencies.end(), currencyDescId) != defaultCurrencies.end())
        return;
    defaultCurrencies.push_back(currencyDescId);
    UpdateBars();
}

// The bar goes only if productPrices does not name the currency either; an entry of amount 0 is
// enough to keep it.
void CurrenciesUi::RemoveDefaultCurrency(int currencyDescId) {
    const auto found = std::find(defaultCurrencies.begin(), defaultCurrencies.end(), currencyDescId);
    if (found != defaultCurrencies.end()) defaultCurrencies.erase(found);
    UpdateBars();
}

// Replaces whatever price was on show with the defaults at amount 0. A balance of 0 or more is not
// below 0, so these entries mark nothing as lacking.
void CurrenciesUi::ShowDefaultCurrencies() {
    Price price;
    for (int id : defaultCurrencies) price.entries.emplace_back(id, 0);
    SetProductPrice(&price);
}

void CurrenciesUi::ResetBarsToDefaultCurrencies() {
    // CurrencyBars returns a copy, so DropRegistered can erase from currencyBars while this loop
    // runs.
    for (CurrencyBarUi* bar : CurrencyBars()) {
        if (std::find(defaultCurrencies.begin(), defaultCurrencies.end(), bar->DescId()) == defaultCurrencies.end()) {
            DropRegistered(bar);
        }
    }
}

// A null price leaves the list empty, which takes the purchase's extra bars away and keeps the
// defaults.
void CurrenciesUi::SetProductPrice(const Price* productPrice) {
    std::vector<Price> prices;
    if (productPrice != nullptr) prices.push_back(*productPrice);
    SetProductPrices(std::move(prices));
}

void CurrenciesUi::SetProductPrices(std::vector<Price> newProductPrices) {
    productPrices = std::move(newProductPrices);
    UpdateBars();
}

// Handles whose bar has been destroyed are skipped, so callers get live pointers. They are meant
// for immediate use, not for keeping.
std::vector<CurrencyBarUi*> CurrenciesUi::CurrencyBars() const {
    std::vector<CurrencyBarUi*> bars;
    for (const auto& bar : currencyBars) {
        if (bar) bars.push_back(bar.Get());
    }
    return bars;
}

// Searches registered bars only, so a temporary bar is not found. On a miss `found` is set to
// null.
bool CurrenciesUi::TryFindCurrencyBar(int currencyDescId, CurrencyBarUi*& found) const {
    for (CurrencyBarUi* bar : CurrencyBars()) {
        if (bar->DescId() == currencyDescId) {
            found = bar;
            return true;
        }
    }
    found = nullptr;
    return false;
}

// Taking the bar out of toDrop is what saves it from removal at the end of UpdateBars. The result
// is null when a missing bar could not be created.
CurrencyBarUi* CurrenciesUi::RegisteredBar(int currencyDescId, std::vector<CurrencyBarUi*>& toDrop) {
    CurrencyBarUi* bar = nullptr;
    if (!TryFindCurrencyBar(currencyDescId, bar)) return AddCurrencyBar(currencyDescId, true);
    toDrop.erase(std::remove(toDrop.begin(), toDrop.end(), bar), toDrop.end());
    return bar;
}

// Starts by assuming that every registered bar must go, then strikes out those that a default or a
// price still needs. With bars A, B and C, defaults A and B and a price in D, D is created and C
// is dropped. Amounts on bars that stay are not refreshed here.
void CurrenciesUi::UpdateBars() {
    std::vector<CurrencyBarUi*> toDrop = CurrencyBars();
    for (std::size_t i = 0; i < defaultCurrencies.size(); ++i) {
        if (CurrencyBarUi* bar = RegisteredBar(defaultCurrencies[i], toDrop)) {
            bar->transform()->SetSiblingIndex(static_cast<int>(i));
        }
    }
    // Comes after the defaults took indices from 0 up, so the top element pushes them down by one
    // and stays in front.
    if (topElement) topElement->transform()->SetAsFirstSibling();
    // Colours are cleared before the prices are checked; otherwise a bar marked for an earlier
    // price would stay marked.
    for (CurrencyBarUi* bar : CurrencyBars()) bar->SetAmountColor(bar->AmountDefaultColor);
    const ::tolvan::Wallet& wallet = Game::Wallet();
    for (const Price& price : productPrices) {
        for (const DescAmount& entry : price.entries) {
            CurrencyBarUi* bar = RegisteredBar(entry.descId, toDrop);
            // Only a real shortfall is marked: with 50 in the wallet an entry of 60 colours the
            // bar, an entry of 50 does not.
            if (bar != nullptr && wallet.GetAmount(entry.descId) < entry.amount) bar->SetAmountColor(LackingColor());
        }
    }
    // Dropping moves the bars out of the row at once, so the layout rebuilt below already closes
    // the gaps although they are still fading.
    for (CurrencyBarUi* bar : toDrop) DropRegistered(bar);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(currenciesRoot.Get())) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

engine::Color CurrenciesUi::LackingColor() {
    const VisualDB* visualDb = GetVisualDb();
    // Opaque red stands in while there is no visual database.
    return visualDb != nullptr ? visualDb->UiColorDefinitions.Generic.CurrencyLacking
                               : engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
}

// Unregisters first, then lets the bar fade out on its own. During the fade a new bar for the same
// currency can already be created and registered.
void CurrenciesUi::DropRegistered(CurrencyBarUi* bar) {
    currencyBars.erase(std::remove_if(currencyBars.begin(), currencyBars.end(),
                                      [bar](const engine::Handle<CurrencyBarUi>& held) { return held.Get() == bar; }),
                       currencyBars.end());
    bar->VanishAndDestroy();
}

// The previous element is detached but not destroyed. Null just clears the place.
void CurrenciesUi::SetTopElement(engine::GameObject* element) {
    if (topElement) topElement->transform()->SetParent(nullptr, true);
    topElement = element;
    if (element != nullptr && currenciesRoot) {
        element->transform()->SetParent(currenciesRoot.Get(), true);
        element->transform()->SetAsFirstSibling();
    }
}

// Returns null, adding nothing, if the currency record, the UI manager or the new child is
// missing. With registerBar false the bar is not recorded in currencyBars, so UpdateBars neither
// reuses nor drops it.
CurrencyBarUi* CurrenciesUi::AddCurrencyBar(int currencyDescId, bool registerBar) {
    DesignDB* designDb = GetDesignDb();
    std::shared_ptr<CurrencyDesc> desc =
        designDb != nullptr ? designDb->GetById<CurrencyDesc>(currencyDescId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogErrorFormat("CurrenciesUi: there is no currency {}", currencyDescId);
        return nullptr;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return nullptr;
    const engine::Template& prototype =
        currencyDescId == Wallet::HardCurrencyDescId ? currencyBarPrototypeHc : currencyBarPrototype;
    CurrencyBarUi* bar = ui->CreateChild<CurrencyBarUi>(prototype, currenciesRoot.Get());
    if (bar == nullptr) return nullptr;
    // Made transparent first so that the show animation fades in from nothing.
    if (bar->canvasGroup) bar->canvasGroup->SetAlpha(0.0f);
    bar->PlayShowAnim();
    if (registerBar) currencyBars.emplace_back(bar);
    bar->SetCurrencyUi(this);
    bar->SetupCurrency(desc, Game::Wallet().GetAmount(currencyDescId));
    // The callback holds the shared pointer to the record, so the record lives as long as the
    // tooltip may ask for it.
    TooltipHelper::AttachHudDescriptionTooltip(bar->GetComponent<engine::RectTransform>(),
                                               [desc] { return static_cast<const ObjDesc*>(desc.get()); });
    return bar;
}

// Balances are written into the bars first because UpdateBars leaves existing amounts alone. Bars
// outside the defaults are then dropped, and UpdateBars makes those of the current prices anew
// from the wallet.
void CurrenciesUi::HandleWalletReset() {
    for (const DescAmount& balance : Game::Wallet().Currencies()) {
        CurrencyBarUi* bar = nullptr;
        if (TryFindCurrencyBar(balance.descId, bar)) bar->UpdateCurrencyAmount(balance.amount, false);
    }
    ResetBarsToDefaultCurrencies();
    UpdateBars();
}

void CurrenciesUi::HandleCurrencyUpdate(const CurrencyChangeNotification* notification) {
    if (notification == nullptr) {
        engine::Debug::LogError("CurrenciesUi: OnCurrencyUpdated without a currency change");
        return;
    }
    if (notification->LevelUp) {
        // Stored as a copy, since the pointer belongs to the event and the change is shown only
        // later.
        currencyChangeQueue.push_back(*notification);
        return;
    }
    ShowCurrencyUpdate(*notification);
}

void CurrenciesUi::HandleLevelUpCurrencies() {
    while (!currencyChangeQueue.empty()) {
        // Copied before the pop, which destroys the queue's element. It goes straight to
        // ShowCurrencyUpdate, because HandleCurrencyUpdate would queue it again and the loop would
        // not end.
        const CurrencyChangeNotification next = currencyChangeQueue.front();
        currencyChangeQueue.pop_front();
        ShowCurrencyUpdate(next);
    }
}

// A rise waits 2.3 or 3.3 seconds for its icons, while a fall or a zero change is scheduled with
// no delay. The action holds a handle and its own copy of the notification, as both this display
// and the caller's reference may be gone when it runs.
void CurrenciesUi::ShowCurrencyUpdate(const CurrencyChangeNotification& notification) {
    // The reward icons that fly to the row land after these delays; the bar counts then.
    float delay = 0.0f;
    if (notification.CurrencyAmountDelta > 0) {
        delay = notification.IsDelayedBonusReward() ? BonusRewardArrivalSeconds : RewardArrivalSeconds;
        FlyRewardIcons(notification);
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ui->AddTimeDelayedAction(
        [self = engine::Handle<CurrenciesUi>(this), notification] {
            if (CurrenciesUi* display = self.Get()) display->HandleCurrencyUpdateExecute(notification);
        },
        delay, true);
}

void CurrenciesUi::FlyRewardIcons(const CurrencyChangeNotification& notification) {
    IRewardFlights* flights = IRewardFlights::Reach("CurrenciesUi");
    DesignDB* designDb = GetDesignDb();
    const int32_t descId = notification.Currency.descId;
    std::shared_ptr<CurrencyDesc> desc = designDb != nullptr ? designDb->GetById<CurrencyDesc>(descId) : nullptr;
    if (flights == nullptr || desc == nullptr) return;
    const RewardData reward(desc, notification.CurrencyAmountDelta, notification.SourceObjectId, -1,
                            notification.RewardEffectDataDescId, notification.SlotIndex);
    // Without a set target the icons fly to this object's own position.
    engine::Transform* target = ScreenPositionRectTransform ? ScreenPositionRectTransform.Get() : transform();
    CurrencyBarUi* bar = nullptr;
    const std::string barName = TryFindCurrencyBar(descId, bar) && bar != nullptr ? bar->gameObject()->name()
                                                                                  : gameObject()->name();
    const int icons = static_cast<int>(FlyingElementEffect::SplitAmounts(reward.amount, true).size());
    // The bar counts the amount once the icons land, so the icons carry no label of their own.
    flights->SpawnFlyingRewardIcon(
        reward, target->position(), true, false, 1.0f, FlyingItemUi::DefaultBounceDistanceFactor,
        [descId, icons, amount = reward.amount, barName] {
            if (descId == Wallet::HardCurrencyDescId) {
                FrontEnd* frontEnd = FrontEnd::Instance();
                const auto fx = frontEnd != nullptr ? frontEnd->VisualDB().FxPrefabs() : nullptr;
                // Fetched again at landing instead of keeping the launch pointer through the
                // flight.
                IRewardFlights* landed = IRewardFlights::Reach("CurrenciesUi");
                if (fx != nullptr && landed != nullptr) landed->PlayBuffEffectOnPlayer(fx->BuffGems);
            }
            if (IUiSounds* sounds = IUiSounds::Reach("CurrenciesUi")) sounds->PlayCurrencyReceived(descId);
            engine::UiPresenter::Notice("reward: " + std::to_string(icons) + " icons of +" + std::to_string(amount) +
                                        " arrived at " + barName);
        });
}

void CurrenciesUi::HandleCurrencyUpdateExecute(const CurrencyChangeNotification& notification) {
    const int descId = notification.Currency.descId;
    // A reward list comes before the balance update that grants it, so the notification
    // holds the balance before the reward; by the time its icons land the wallet holds the
    // server's new balance, and that is what the bar counts to.
    const ::tolvan::Wallet& wallet = Game::Wallet();
    const int amount = wallet.HasWalletData() ? wallet.GetAmount(descId) : notification.Currency.amount;
    CurrencyBarUi* bar = nullptr;
    if (TryFindCurrencyBar(descId, bar)) {
        bar->UpdateCurrencyAmount(amount, false);
    } else if (descId == SkipTimersCurrencyDescId) {
        // This currency gets no temporary bar, and the row is left as it is.
        return;
    } else if (notification.CurrencyAmountDelta != 0) {
        if (CurrencyBarUi* temporary = AddTemporaryCurrencyBar(descId)) {
            // Starts the temporary bar at the balance before the change, so the next call has a
            // difference to play. With a new amount of 120 and a delta of 20 it is set to 100 and
            // counts up to 120.
            temporary->SetupCurrency(temporary->CurrencyDesc, amount - notification.CurrencyAmountDelta);
            temporary->UpdateCurrencyAmount(amount, true);
        }
    }
    // The new balance may cover a price on show, or no longer cover it, so the colours are worked
    // out again.
    UpdateBars();
}

}  // namespace tolvan
