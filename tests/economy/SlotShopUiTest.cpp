// The tailor's slot-shop window from the shipped records: a tile per offered part (an
// invalid one deactivated), tiles reused while the number of offers stays, a part without a
// price that can never be bought, a buy with nothing selected, the reward popups shown at
// once while the window is open, and the server's next list closing it.

#include "economy/shops/SlotShopUi.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "avatars/records/CustomizationDesc.h"
#include "economy/SlotShops.h"
#include "economy/Wallet.h"
#include "economy/records/Price.h"
#include "protocol/SlotShopBuyRequestModule.h"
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

// Ids from the shipped records: the building whose window opens, the slot shop that the server's
// lists name, and three parts to offer.
constexpr int32_t kTailor = 230093;
constexpr int32_t kShop = 520101;
constexpr int32_t kBob = 150001;
constexpr int32_t kCrop = 150008;
constexpr int32_t kBeard = 150006;

// Drives the real window against the shipped records. Offer plays the server's list, OpenWindow
// shows the window, and the tests then call the window's methods directly or tap its buttons. What
// was sent is read back from the sender.
class SlotShopUiTest : public testing::ShippedRecordsTest {
protected:
    void SetUp() override {
        ShippedRecordsTest::SetUp();
        // The slot shops belong to Game, so lists offered by an earlier test must be dropped here.
        // The test of a shop that was never listed depends on it.
        Game::SlotShops() = SlotShops();
    }
    // Call this before OpenWindow to fill the window. Called while the window is open, it closes
    // it.
    static void Offer(std::vector<int32_t> parts) {
        protocol::SlotShopListResponseModule list;
        list.shops.emplace_back(kShop, std::move(parts));
        Game::SlotShops().SetOffers(list);
    }
    SlotShopUi* OpenWindow() {
        // Created once and opened again later: the test of reused tiles needs the same window each
        // time.
        if (!window) window = engine::Handle<SlotShopUi>(CreateBuildingWindow<SlotShopUi>(kTailor));
        if (!window) return nullptr;
        window->Open();
        // Lets the opening run before a test looks at the tiles.
        Step(0.1);
        return window.Get();
    }
    // A window that is still on its way out already counts as not open.
    bool Open() const { return window && window->IsShown && !window->IsClosing; }

    engine::Handle<SlotShopUi> window;
};

TEST_F(SlotShopUiTest, ATileShowsPerOfferAnInvalidOneIsDeactivatedAndTilesAreReusedWhileTheCountStays) {
    testing::LogCapture log;
    // The -1 stands for an invalid part. It keeps its place in the row, so there are three tiles
    // and the middle one is switched off.
    Offer({kBob, -1, kBeard});
    ASSERT_NE(OpenWindow(), nullptr);
    ASSERT_EQ(window->slots.size(), 3u);
    EXPECT_TRUE(window->slots[0]->gameObject()->activeSelf());
    EXPECT_FALSE(window->slots[1]->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Fallback to -1 was used and the slot will be deactivated."));
    const EquipmentItemUi* first = window->slots[0].Get();
    window->Close();
    // Gives the close time to finish before the next list arrives and the window opens again.
    Step(0.5);
    Offer({kBob, kCrop, kBeard});
    OpenWindow();
    EXPECT_EQ(window->slots[0].Get(), first) << "three offers again: the same tiles";
    EXPECT_TRUE(window->slots[1]->gameObject()->activeSelf());
    window->Close();
    Step(0.5);
    Offer({kBob, kCrop});
    OpenWindow();
    EXPECT_EQ(window->slots.size(), 2u);
}

TEST_F(SlotShopUiTest, APartWithoutAPriceShowsAnErrorPriceAndIsNeverBought) {
    testing::LogCapture log;
    // A design error: the crop's record without its price.
    constexpr int32_t kPricelessCrop = 159901;
    // A copy under an id of its own, so the shipped crop keeps its price for the other tests.
    auto priceless =
        std::make_shared<CustomizationDesc>(*FrontEnd::Instance()->DesignDB().GetById<CustomizationDesc>(kCrop));
    priceless->id = kPricelessCrop;
    priceless->unlockPrice = Price::CreateEmpty();
    FrontEnd::Instance()->DesignDB().Register(priceless);
    Offer({kBob, kPricelessCrop, kBeard});
    OpenWindow();
    // Nothing has been selected yet, so this call must only log.
    window->BuyItem();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Cannot buy customization, as nothing is selected!"));
    SkinSwapper* swapper = window->PreviewSwapper();
    ASSERT_NE(swapper, nullptr);
    const PartConfig* crop = swapper->GetConfig("Hair_Crop");
    ASSERT_NE(crop, nullptr);
    // The look is the shipped crop's; only the id is changed, so the selection leads to the record
    // without a price.
    PartConfig chosen = *crop;
    chosen.descId = kPricelessCrop;
    window->OnSelectCustomization(true, chosen);
    EXPECT_EQ(window->buyButton->Button->TextComponent->text(), SlotShopUi::ErrorPriceText);
    EXPECT_FALSE(window->buyButton->Button->interactable());
    // Called directly, past the disabled button: the refusal must hold in BuyItem itself and not
    // just in the button's state.
    window->BuyItem();
    Step(0.5);
    EXPECT_TRUE(sender.Sent<protocol::SlotShopBuyRequestModule>().empty());
    // False means the part was taken off. The price text then goes from the error text to empty,
    // so the two cases stay distinguishable.
    window->OnSelectCustomization(false, chosen);
    EXPECT_FALSE(window->selectedCustomization) << "a part taken off is no longer the one to buy";
    EXPECT_EQ(window->buyButton->Button->TextComponent->text(), "") << "nothing chosen is not a price error";
    EXPECT_FALSE(window->buyButton->Button->interactable());
}

// The beard's 40 coins: a player with 40 is asked first, and the OK sends the part with the
// preview's look, which wears it; a player with 39 is offered the missing coins instead.
TEST_F(SlotShopUiTest, APricedPartIsAskedForAndItsOkSendsThePartWithThePreviewsLook) {
    // 50001 is the soft currency, the coins, and 50002 the hard one. Exactly 40 coins for a price
    // of 40 must be enough.
    Game::Wallet().SetWalletData({{50001, 40}, {50002, 0}});
    Offer({kBeard, kBob, kCrop});
    OpenWindow();
    SkinSwapper* swapper = window->PreviewSwapper();
    ASSERT_NE(swapper, nullptr);
    const PartConfig* beard = swapper->GetConfig("Beard_Short");
    ASSERT_NE(beard, nullptr);
    PartConfig chosen = *beard;
    chosen.descId = kBeard;
    window->OnSelectCustomization(true, chosen);
    EXPECT_EQ(window->buyButton->Button->TextComponent->text(), "40");
    ASSERT_TRUE(window->buyButton->Button->interactable());
    // This only opens the question. The request goes out with the tap on OK below.
    window->BuyItem();
    auto* confirm = manager->FindCachedUiElement<ConfirmPopup>();
    ASSERT_TRUE(confirm != nullptr && confirm->IsShown);
    EXPECT_TRUE(sender.Sent<protocol::SlotShopBuyRequestModule>().empty()) << "nothing before the OK";
    Tap(confirm->okButton.Get());
    const auto requests = sender.Sent<protocol::SlotShopBuyRequestModule>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->offerDescId, kBeard);
    // The request names the slot shop from the server's list, not the building that opened the
    // window.
    EXPECT_EQ(requests[0]->shopDescId, kShop);
    ASSERT_TRUE(requests[0]->equippedParts);
    const auto& parts = requests[0]->equippedParts->partIds;
    EXPECT_NE(std::find(parts.begin(), parts.end(), kBeard), parts.end()) << "the look tried on";

    // One coin short. The beard is still selected after the first purchase, so BuyItem needs no
    // new selection and goes to the substitution popup instead of the plain question.
    Game::Wallet().SetWalletData({{50001, 39}, {50002, 0}});
    window->BuyItem();
    const auto* substitution = manager->FindCachedUiElement<ConfirmPurchaseSubstitutionPopup>();
    ASSERT_NE(substitution, nullptr);
    EXPECT_TRUE(substitution->IsShown && !substitution->IsClosing);
    // Still the one request from the first purchase: being short of coins sends nothing by itself.
    EXPECT_EQ(sender.Sent<protocol::SlotShopBuyRequestModule>().size(), 1u);
}

TEST_F(SlotShopUiTest, RewardsShowAtOnceWhileOpenAndTheServersNextListClosesTheWindow) {
    Offer({kBob, kCrop, kBeard});
    OpenWindow();
    // The switch is shared by all item popups, so the window must turn it back on when it closes,
    // as checked below. Left off, it would keep later rewards from queueing.
    EXPECT_FALSE(ItemReceivedPopup::EnqueuePopups);
    // The same parts as before: the arrival of a list closes the window, not a difference in it.
    Offer({kBob, kCrop, kBeard});
    Step(0.5);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(ItemReceivedPopup::EnqueuePopups);
    EXPECT_EQ(window->PreviewSwapper(), nullptr) << "the preview character goes with the close";
}

TEST_F(SlotShopUiTest, AShopTheServerNeverListedOpensEmpty) {
    testing::LogCapture log;
    // No list was offered, and SetUp left the slot shops empty. The window must still open, with
    // no tiles and a warning in the log.
    OpenWindow();
    EXPECT_TRUE(Open());
    EXPECT_TRUE(window->slots.empty());
    EXPECT_FALSE(log.Messages(engine::LogType::Warning).empty());
}

}  // namespace
}  // namespace tolvan
