// The tailor's slot-shop window from the shipped records: a tile per offered part (an
// invalid one deactivated), tiles reused while the number of offers stays, a part without a
// price that can never be bought, a buy with nothing selected, the reward popups shown at
// once while the window is open, and the server's next list closing it.

#include "economy/shops/SlotShopUi.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/SlotShops.h"
#include "protocol/SlotShopBuyRequestModule.h"
#include "support/LogCapture.h"
#include "ui/ShippedRecordsTest.h"
#include "ui/popups/ItemReceivedPopup.h"
#include "ui/widgets/ButtonBuy.h"
#include "ui/widgets/EquipmentItemUi.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {
namespace {

constexpr int32_t kTailor = 230093;
constexpr int32_t kShop = 520101;
constexpr int32_t kBob = 150001;
constexpr int32_t kCrop = 150008;
constexpr int32_t kBeard = 150006;

class SlotShopUiTest : public testing::ShippedRecordsTest {
protected:
    void SetUp() override {
        ShippedRecordsTest::SetUp();
        Game::SlotShops() = SlotShops();
    }
    static void Offer(std::vector<int32_t> parts) {
        protocol::SlotShopListResponseModule list;
        list.shops.emplace_back(kShop, std::move(parts));
        Game::SlotShops().SetOffers(list);
    }
    SlotShopUi* OpenWindow() {
        if (!window) window = engine::Handle<SlotShopUi>(CreateBuildingWindow<SlotShopUi>(kTailor));
        if (!window) return nullptr;
        window->Open();
        Step(0.1);
        return window.Get();
    }
    bool Open() const { return window && window->IsShown && !window->IsClosing; }

    engine::Handle<SlotShopUi> window;
};

TEST_F(SlotShopUiTest, ATileShowsPerOfferAnInvalidOneIsDeactivatedAndTilesAreReusedWhileTheCountStays) {
    testing::LogCapture log;
    Offer({kBob, -1, kBeard});
    ASSERT_NE(OpenWindow(), nullptr);
    ASSERT_EQ(window->slots.size(), 3u);
    EXPECT_TRUE(window->slots[0]->gameObject()->activeSelf());
    EXPECT_FALSE(window->slots[1]->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Fallback to -1 was used and the slot will be deactivated."));
    const EquipmentItemUi* first = window->slots[0].Get();
    window->Close();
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
    Offer({kBob, kCrop, kBeard});
    OpenWindow();
    window->BuyItem();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Cannot buy customization, as nothing is selected!"));
    SkinSwapper* swapper = window->PreviewSwapper();
    ASSERT_NE(swapper, nullptr);
    const PartConfig* crop = swapper->GetConfig("Hair_Crop");
    ASSERT_NE(crop, nullptr);
    PartConfig chosen = *crop;
    chosen.descId = kCrop;
    window->OnSelectCustomization(true, chosen);
    EXPECT_EQ(window->buyButton->Button->TextComponent->text(), SlotShopUi::ErrorPriceText);
    EXPECT_FALSE(window->buyButton->Button->interactable());
    window->BuyItem();
    Step(0.5);
    EXPECT_TRUE(sender.Sent<protocol::SlotShopBuyRequestModule>().empty());
    window->OnSelectCustomization(false, chosen);
    EXPECT_FALSE(window->selectedCustomization) << "a part taken off is no longer the one to buy";
}

TEST_F(SlotShopUiTest, RewardsShowAtOnceWhileOpenAndTheServersNextListClosesTheWindow) {
    Offer({kBob, kCrop, kBeard});
    OpenWindow();
    EXPECT_FALSE(ItemReceivedPopup::EnqueuePopups);
    Offer({kBob, kCrop, kBeard});
    Step(0.5);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(ItemReceivedPopup::EnqueuePopups);
    EXPECT_EQ(window->PreviewSwapper(), nullptr) << "the preview character goes with the close";
}

TEST_F(SlotShopUiTest, AShopTheServerNeverListedOpensEmpty) {
    testing::LogCapture log;
    OpenWindow();
    EXPECT_TRUE(Open());
    EXPECT_TRUE(window->slots.empty());
    EXPECT_FALSE(log.Messages(engine::LogType::Warning).empty());
}

}  // namespace
}  // namespace tolvan
