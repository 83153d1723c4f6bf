// The market stall's limited-shop window from the shipped records: its tabs and tiles filled
// one after another, what each tile says of its offer (locked, owned, waiting for its
// refill), the purchase through the confirmation (or the gems tab, or the substitution
// first), the reset of expired limits, and the answer to a purchase shown once.

#include "economy/shops/LimitedShopUi.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/LimitedShops.h"
#include "economy/PlayerExp.h"
#include "economy/UnlockInventory.h"
#include "economy/Wallet.h"
#include "economy/records/LimitedShopDesc.h"
#include "economy/ui/ShopUi.h"
#include "net/time/ServerTime.h"
#include "protocol/LimitedShopBuyRequestModule.h"
#include "protocol/LimitedShopResetExpiredLimitsRequestModule.h"
#include "support/HundredPerLevelCurve.h"
#include "support/LogCapture.h"
#include "ui/ShippedRecordsTest.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/popups/ItemReceivedPopup.h"
#include "ui/widgets/ButtonBuy.h"
#include "ui/widgets/EquipmentItemUi.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {
namespace {

constexpr int32_t kStall = 230062;
constexpr int32_t kShop = 520001;
constexpr int32_t kCoins = 50001;
constexpr int32_t kGems = 50002;
constexpr int32_t kHat = 150005;
// The stall's first tab: bread (3 per window of 7 days, coins), the straw hat (gems) and the
// flower arch (from level 20).
constexpr int32_t kBreadOffer = 1;
// Taken from the class under test, so the tests' windows use the same unit as its limits.
constexpr int64_t kDay = LimitedShops::MillisecondsPerDay;
constexpr int64_t kHour = 3600000;

// Runs the window on the shipped records with a player, a wallet and server lists that each test
// sets by hand. One window handle lasts through the whole test, so closing and opening again shows
// what the window keeps.
class LimitedShopUiTest : public testing::ShippedRecordsTest {
protected:
    void SetUp() override {
        ShippedRecordsTest::SetUp();
        // Must come before Have(), whose totals assume a curve of 100 experience per level.
        FrontEnd::Instance()->DesignDB().Register(testing::HundredPerLevelCurve());
        Game::LimitedShops() = LimitedShops();
        // This is static and would otherwise carry over from an earlier test.
        ShopUi::currentShopType = ShopType::Gems;
        // Level 5 keeps the arch locked, while 100 coins and 30 gems pay for both the bread and
        // the hat.
        Have(5, 100, 30);
        // Read once, so all window starts in a test are measured from the same moment.
        now = ServerTime::GetCurrentServerTime();
    }
    std::vector<StringPair> Texts() const override {
        return {{"limitedshops.520001.name", "Market stall"},
                {"limitedshops.520001.category.1", "Goods"},
                {"limitedshops.owned", "Owned"}};
    }
    static void Have(int level, int coins, int gems) {
        // Level 1 starts at 0, so level 5 needs a total of 400.
        Game::PlayerExp().SetTotal((level - 1) * 100);
        Game::Wallet().SetWalletData({{kCoins, coins}, {kGems, gems}});
    }
    // Sends a list with the bread as its only offer; the hat and the arch get no server state. The
    // parameter bought counts within the current limit window, while breadPurchases is the
    // separate count for the bought record, paired with its id by position.
    static void Serve(int32_t bought, int64_t start, int32_t breadPurchases = 0) {
        protocol::LimitedShopOfferModule bread;
        bread.offerUniqueId = kBreadOffer;
        bread.boughtAmount = bought;
        bread.limitStartTime = start;
        protocol::LimitedShopListResponseModule list;
        list.shops.emplace_back(kShop, std::vector<protocol::LimitedShopOfferModule>{bread});
        list.purchasedDescIds = {20052};
        list.purchasedDescIdsAmounts = {breadPurchases};
        Game::LimitedShops().SetShopData(list);
    }
    LimitedShopUi* OpenWindow() {
        // The window is created on the first call only; later calls open the same one again, which
        // the reopening test depends on.
        if (!window) window = engine::Handle<LimitedShopUi>(CreateBuildingWindow<LimitedShopUi>(kStall));
        if (!window) return nullptr;
        window->Open();
        Frames();
        return window.Get();
    }
    // Half a second of frames: a tab's population adds one tile a frame at most.
    void Frames() {
        // Ten steps of 0.05 s leave room for the three tiles of the first tab.
        for (int i = 0; i < 10; ++i) Step(0.05);
    }
    // Returns the tiles in the grid's child order, which the tests match to the tab's offers:
    // bread, hat, arch.
    std::vector<EquipmentItemUi*> Tiles() {
        std::vector<EquipmentItemUi*> tiles;
        engine::Transform* grid = window->itemContainer->transform();
        for (int i = 0; i < grid->childCount(); ++i)
            tiles.push_back(grid->GetChild(i)->gameObject()->GetComponent<EquipmentItemUi>());
        return tiles;
    }
    void BuySelected() { Tap(window->buyButton->Button.Get()); }
    // Lists every buy request sent so far in the test, so an empty result also speaks for the
    // earlier steps.
    std::vector<int32_t> BuyRequests() const {
        std::vector<int32_t> offers;
        for (const auto* request : sender.Sent<protocol::LimitedShopBuyRequestModule>()) offers.push_back(request->offerUniqueId);
        return offers;
    }
    // A popup that is on its way out counts as gone, and one that was never created, given as
    // null, counts as not showing.
    bool Showing(BaseUiElement* element) const { return element != nullptr && element->IsShown && !element->IsClosing; }

    engine::Handle<LimitedShopUi> window;
    int64_t now = 0;
};

TEST_F(LimitedShopUiTest, TheFirstOpenShowsTheFirstItemsTabWithItsTilesAddedOneAfterAnother) {
    // OpenWindow() is not used here because its frames would finish the population before the
    // first tile could be seen alone.
    window = engine::Handle<LimitedShopUi>(CreateBuildingWindow<LimitedShopUi>(kStall));
    ASSERT_TRUE(window);
    window->Open();
    EXPECT_EQ(Tiles().size(), 1u) << "the first tile at once";
    EXPECT_TRUE(window->IsPopulating());
    Frames();
    EXPECT_FALSE(window->IsPopulating());
    EXPECT_EQ(Tiles().size(), 3u);
    EXPECT_EQ(window->activeTab, 1);
    EXPECT_EQ(window->tabContainer->transform()->childCount(), 2);
    EXPECT_EQ(window->header->HeaderText->text(), "Market stall");
    EXPECT_EQ(window->categoryText->text(), "Goods");
    ASSERT_TRUE(window->selectedShopItem);
    EXPECT_EQ(window->selectedShopItem->uniqueId, kBreadOffer) << "nothing chosen yet: the first tile";
}

TEST_F(LimitedShopUiTest, EachTileSaysWhyItsOfferCannotBeBoughtNow) {
    // The window began 7 days less 2 hours ago, so 2 hours are left, and all 3 purchases are used
    // up.
    Serve(3, now - kDay * 7 + 2 * kHour);
    Game::UnlockInventory().Update({DescAmount(kHat, 1)});
    OpenWindow();
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    // Bread: sold out for the window's last 2 hours.
    EXPECT_TRUE(tiles[0]->refillTimerRoot->activeSelf());
    EXPECT_FALSE(tiles[0]->purchasePriceRoot->activeSelf());
    // The hat: owned.
    EXPECT_TRUE(tiles[1]->soldOutRoot->activeSelf());
    EXPECT_EQ(tiles[1]->soldOutText->text(), "Owned");
    // The arch: from level 20.
    EXPECT_TRUE(tiles[2]->lockedRoot->activeSelf());
    EXPECT_FALSE(tiles[2]->purchasePriceRoot->activeSelf());
    EXPECT_FALSE(window->buyButton->Button->interactable()) << "the selected bread waits for its refill";
}

TEST_F(LimitedShopUiTest, APurchaseIsConfirmedSentAndItsAnswerShownOnceWhileEveryListRepopulates) {
    testing::LogCapture log;
    // Gives the purchase a known state to be compared with: nothing bought in the window and a
    // count of 0.
    Serve(0, now);
    OpenWindow();
    BuySelected();
    auto* confirm = manager->FindCachedUiElement<ConfirmPopup>();
    ASSERT_TRUE(Showing(confirm));
    EXPECT_TRUE(BuyRequests().empty()) << "nothing before the confirmation";
    Tap(confirm->okButton.Get());
    EXPECT_EQ(BuyRequests(), (std::vector<int32_t>{kBreadOffer}));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Sending LimitedShopBuyRequestModule with offer unique id 1"));

    // The content is the same as before the purchase, so the window must keep waiting and not take
    // just any list for the answer.
    Serve(0, now);  // an update that answers no purchase
    Step(0.5);
    EXPECT_FALSE(Showing(manager->FindCachedUiElement<ItemReceivedPopup>()));
    // Now both counts have risen from 0 to 1, which shows that the purchase went through.
    Serve(1, now, 1);
    Step(0.5);
    auto* received = manager->FindCachedUiElement<ItemReceivedPopup>();
    ASSERT_TRUE(Showing(received));
    // The first popup has to be gone, or the check below would find it still showing and could not
    // tell it from a second one.
    received->Close();
    Step(0.5);
    // The same list again still shows one bread bought, but the purchase has already been
    // answered.
    Serve(1, now, 1);
    Frames();
    EXPECT_FALSE(Showing(manager->FindCachedUiElement<ItemReceivedPopup>())) << "one purchase, one popup";
    EXPECT_EQ(Tiles().size(), 3u) << "the tab was filled again";
}

TEST_F(LimitedShopUiTest, AnOpeningAsksTheServerToResetLimitsOnlyWhenAWindowIsOver) {
    // Six of the seven days have passed, so the limit window is still running.
    Serve(1, now - 6 * kDay);
    OpenWindow();
    EXPECT_TRUE(sender.Sent<protocol::LimitedShopResetExpiredLimitsRequestModule>().empty());
    window->Close();
    // Gives the close time to finish before the window is opened again.
    Step(0.5);
    Serve(1, now - 8 * kDay);
    OpenWindow();
    const auto resets = sender.Sent<protocol::LimitedShopResetExpiredLimitsRequestModule>();
    // Counts the requests of both openings together, so the second sent exactly one and the first
    // none.
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0]->shopDescId, kShop);
}

TEST_F(LimitedShopUiTest, MissingGemsOpenTheGemsTabAndMissingCoinsAreOfferedForGemsBeforeTheConfirmation) {
    // 2 gems cannot pay for the hat, and gems have no substitute, so the player is sent to buy
    // some.
    Have(5, 10, 2);
    OpenWindow();
    window->SelectItem(window->shopDesc->items[1], true);  // the hat, 5 gems
    BuySelected();
    Step(0.5);
    EXPECT_TRUE(Showing(manager->FindCachedUiElement<ShopUi>()));
    EXPECT_EQ(ShopUi::currentShopType, ShopType::Gems);
    manager->FindCachedUiElement<ShopUi>()->Close();
    Step(0.5);

    // The coins stay short at 10 of 30, but there are now enough gems to make up for them.
    Have(5, 10, 30);
    window->SelectItem(window->shopDesc->items[0], true);  // the bread, 30 coins
    BuySelected();
    auto* substitution = manager->FindCachedUiElement<ConfirmPurchaseSubstitutionPopup>();
    ASSERT_TRUE(Showing(substitution));
    // Only the missing part is offered for gems: 30 - 10 = 20 coins.
    EXPECT_EQ(substitution->price.GetAmount(kCoins), 20);
    Tap(substitution->okButton.Get());
    Step(0.5);
    // Accepting the substitution only leads on to the confirmation. The check covers the hat too,
    // since it looks at every request of the test.
    EXPECT_TRUE(BuyRequests().empty());
    auto* confirm = manager->FindCachedUiElement<ConfirmPopup>();
    ASSERT_TRUE(Showing(confirm));
    Tap(confirm->okButton.Get());
    EXPECT_EQ(BuyRequests(), (std::vector<int32_t>{kBreadOffer}));
}

TEST_F(LimitedShopUiTest, AReopeningKeepsTheTabAndTheSelectedItem) {
    OpenWindow();
    // The second item is chosen because the first is the default, and a lost selection would
    // otherwise go unnoticed.
    window->SelectItem(window->shopDesc->items[1], true);
    window->Close();
    Step(0.5);
    OpenWindow();
    EXPECT_EQ(window->activeTab, 1);
    ASSERT_TRUE(window->selectedShopItem);
    EXPECT_EQ(window->selectedShopItem->uniqueId, 2);
    EXPECT_EQ(window->tabContainer->transform()->childCount(), 2) << "the tab buttons are made once";
}

}  // namespace
}  // namespace tolvan
