/*
 * Supplies the fixture that popup tests build on. Suite set-up creates a front end with a fresh
 * visual database and registers four priced records; a test then fills wallet and storage with
 * Own, opens a window, lets time pass with Frames and reads the outcome through Shown or ShopTab.
 * The ids above the fixture tie these steps together, since records, wallet amounts and storage
 * entries refer to one another by them alone.
 */
#pragma once

// The shipped popups over a small design database: coins, gems, wheat (an item with a gem
// replacement cost) and the energy record, with wallet and storage filled per test.

#include <memory>
#include <string>
#include <vector>

#include "economy/records/CurrencyDesc.h"
#include "economy/records/EnergyDesc.h"
#include "economy/Wallet.h"
#include "production/Storage.h"
#include "ui/ShippedWindowTest.h"
#include "economy/ui/ShopUi.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan::testing {

constexpr int32_t Coins = 50001;
constexpr int32_t Gems = 50002;
constexpr int32_t Wheat = 1001;
constexpr int32_t Flour = 1002;

template <typename T>
std::shared_ptr<T> MakeDesc(int32_t id, std::string locaName, float replacementCost = 0.0f) {
    auto desc = std::make_shared<T>();
    desc->id = id;
    desc->locaName = std::move(locaName);
    // Other record types compile too, but the cost passed for them is dropped.
    if constexpr (std::is_base_of_v<ExchangeableDesc, T>) desc->replacementCost = replacementCost;
    return desc;
}

class PopupTest : public ShippedWindowTest {
protected:
    // Runs once per suite, so its tests share these records and a change to one reaches the tests
    // after it.
    static void SetUpTestSuite() {
        DesignDB& db = FrontEnd::Create(std::make_shared<VisualDB>()).DesignDB();
        db.Register(MakeDesc<CurrencyDesc>(Coins, "currency.coins", 0.1f));
        db.Register(MakeDesc<CurrencyDesc>(Gems, "currency.gems", 1.0f));
        db.Register(MakeDesc<ItemDesc>(Wheat, "item.wheat", 1.5f));
        db.Register(MakeDesc<ItemDesc>(Flour, "item.flour", 2.0f));
    }
    std::vector<StringPair> Texts() const override {
        return {{"item.wheat", "Wheat"},
                {"currency.coins", "Coins"},
                {"tooltips.no_cost", "Free"},
                {"time.abbreviation_minutes", "m"},
                {"time.abbreviation_seconds", "s"}};
    }
    void Own(std::vector<DescAmount> currencies, std::map<int32_t, int32_t> items = {}) {
        Game::Wallet().SetWalletData(currencies);
        Game::Items().Update(items, 100, 0);
    }
    // Seconds of frames of 0.1 s.
    void Frames(double seconds) {
        // The slack absorbs rounding: ten additions of 0.1 give slightly less than 1.0, which
        // would otherwise start an eleventh frame for Frames(1.0).
        for (double t = 0; t < seconds - 1e-9; t += 0.1) Step(0.1);
    }
    template <typename T>
    T* Cached() {
        return manager->FindCachedUiElement<T>();
    }
    template <typename T>
    bool Shown() {
        // Being cached is not enough, as a cached element may be hidden or on its way out.
        T* element = Cached<T>();
        return element != nullptr && element->IsShown && !element->IsClosing;
    }
    // The shop's tab when the shop is open, else "closed".
    std::string ShopTab() {
        if (!Shown<ShopUi>()) return "closed";
        // The type is a static of ShopUi and says nothing about an open window, hence the Shown
        // check first.
        switch (ShopUi::currentShopType) {
            case ShopType::Gems: return "gems";
            case ShopType::Coins: return "coins";
            case ShopType::Energy: return "energy";
            default: return "other";
        }
    }
};

}  // namespace tolvan::testing
