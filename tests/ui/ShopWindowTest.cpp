// The shop window on the shipped template: tabs and products per shop type, the purchase
// with game currency (request, substitution, currency tab, can't-buy notice), the server's
// refusals, and timed offers that run out.

#include "economy/ui/ShopUi.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/ports/ShopPopups.h"
#include "core/events/EventBus.h"
#include "economy/EconomyMessageHandlers.h"
#include "economy/Payment.h"
#include "economy/PrivateOffer.h"
#include "economy/ShopProducts.h"
#include "economy/records/PrivateOfferDesc.h"
#include "economy/records/ProductDesc.h"
#include "economy/shops/ShopProductDetailsUi.h"
#include "economy/ui/ShopProductUiLimitedTimeProduct.h"
#include "economy/ui/ShopProductUiSimple.h"
#include "net/time/ServerTime.h"
#include "protocol/LoginState.h"
#include "protocol/PaymentReceiptRefusedResponseModule.h"
#include "protocol/PaymentReceiptRequestModule.h"
#include "protocol/PaymentSuccessResponseModule.h"
#include "protocol/ShopBuyProductRequestModule.h"
#include "protocol/ShopBuyProductResponseModule.h"
#include "support/LogCapture.h"
#include "ui/PopupTestSupport.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/popups/NotificationPopup.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;
using testing::Coins;
using testing::Gems;
using testing::Wheat;

constexpr int32_t kGemsForCoins = 7001;     // gems tab: 100 coins -> 5 gems
constexpr int32_t kGemsForWheat = 7002;     // gems tab: 3 wheat -> 1 gem, shown first
constexpr int32_t kCoinsForGems = 7003;     // coins tab: 4 gems -> 100 coins
constexpr int32_t kCoinsForMoreGems = 7004;  // coins tab: 20 gems -> 600 coins, shown first
constexpr int32_t kOfferProduct = 7005;     // offers tab: 2 gems
constexpr int32_t kOffer = 7100;            // the private offer selling it, 60 minutes
constexpr int32_t kStoreGems = 7006;        // gems tab: real money, the store sells it
constexpr int32_t kNotInStore = 7007;       // gems tab: real money, the store does not sell it

// A lower priority number is shown earlier: kGemsForWheat with 1 comes before kGemsForCoins with
// 2. The tests pick items by index, so changing a priority changes which product they buy.
std::shared_ptr<ProductDesc> Product(int32_t id, ShopType type, int32_t priority, DescAmount price, DescAmount content) {
    auto desc = std::make_shared<ProductDesc>();
    desc->id = id;
    desc->name = "product_" + std::to_string(id);
    desc->locaName = "product." + std::to_string(id);
    desc->shopType = type;
    desc->priority = priority;
    desc->purchasePrice = Price::CreatePrice(price.descId, price.amount);
    desc->content = {content};
    desc->ProductShopImg = std::make_shared<engine::Sprite>();
    return desc;
}

// The product records are registered once for the suite, while the list of products on sale is set
// anew for each test through Serve. A test then opens a tab, taps an item by index and compares
// what the recording sender received, which popups are shown and which open and close signals
// arrived in posted.
class ShopWindowTest : public testing::PopupTest {
protected:
    static void SetUpTestSuite() {
        PopupTest::SetUpTestSuite();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        db.Register(Product(kGemsForCoins, ShopType::Gems, 2, {Coins, 100}, {Gems, 5}));
        db.Register(Product(kGemsForWheat, ShopType::Gems, 1, {Wheat, 3}, {Gems, 1}));
        db.Register(Product(kCoinsForGems, ShopType::Coins, 2, {Gems, 4}, {Coins, 100}));
        db.Register(Product(kCoinsForMoreGems, ShopType::Coins, 1, {Gems, 20}, {Coins, 600}));
        db.Register(Product(kOfferProduct, ShopType::PrivateOffer, 0, {Gems, 2}, {Coins, 50}));
        // Real-money products get an empty Price, which replaces the one gem passed to Product,
        // and are tied to the store by externalProductId. Their priority of 0 puts them before the
        // two other gems products.
        for (const auto& [id, storeId] : {std::pair{kStoreGems, "gems_pack_50"}, std::pair{kNotInStore, "not_sold"}}) {
            auto realMoney = Product(id, ShopType::Gems, 0, {Gems, 1}, {Gems, 50});
            realMoney->purchasePrice = Price();
            realMoney->externalProductId = storeId;
            db.Register(realMoney);
        }
        auto offer = std::make_shared<PrivateOfferDesc>();
        offer->id = kOffer;
        offer->productDescId = kOfferProduct;
        // The limit is in minutes, while the offer's start and end are in milliseconds: 60 here
        // becomes 60 * 60000 in the tests below.
        offer->timeLimit = 60;
        db.Register(offer);
    }
    void SetUp() override {
        PopupTest::SetUp();
        // The installed popups are process-wide and this fixture's own object dies with it, so the
        // previous one is remembered and put back in TearDown.
        previousPopups = IShopPopups::Installed();
        IShopPopups::Install(&popups);
        // Products, the private offer and the last shown tab outlive a single test; without these
        // resets a test would start with what the one before it left behind.
        Game::ShopProducts() = ShopProducts();
        Game::PrivateOffer() = PrivateOffer();
        ShopUi::currentShopType = ShopType::Gems;
        triggers = testing::TestIsolation::Listen<TolvanEvent::OnShopUiTrigger>(
            [this](const bool& opened) { posted.push_back(opened); });
        // The two real-money products are left out, so the gems tab normally holds two items; the
        // test that needs them serves its own list.
        Serve({kGemsForCoins, kGemsForWheat, kCoinsForGems, kCoinsForMoreGems, kOfferProduct});
    }
    void TearDown() override {
        // The callback writes to posted through this, so the subscription ends before the rest is
        // taken down.
        triggers.Reset();
        IShopPopups::Install(previousPopups);
        PopupTest::TearDown();
    }
    std::vector<StringPair> Texts() const override {
        auto texts = PopupTest::Texts();
        texts.insert(texts.end(), {{"simple_shop.header.buy_gems", "Buy gems"},
                                   {"simple_shop.header.buy_coins", "Buy coins"},
                                   {"popup.notification.shop_refused.cant_afford", "Too dear"},
                                   {"simple_shop.product_details.header", "What you get"}});
        return texts;
    }
    // Plays the server's product list. Each call states the whole list, so products that are
    // missing from it are no longer on sale.
    void Serve(const std::vector<int32_t>& ids) {
        std::vector<protocol::ServerProductModule> modules;
        for (int32_t id : ids) modules.emplace_back(id);
        Game::ShopProducts().SetProducts(modules);
    }
    // OpenTab serves both to open the shop and to switch an open one; the half second of frames
    // lets either finish before the window is looked at.
    ShopUi* Open(ShopType type) {
        ShopUi::OpenTab(type);
        Frames(0.5);
        return Cached<ShopUi>();
    }
    // The desc ids of the items the active tab shows, in order.
    std::vector<int32_t> Items(ShopUi* shop) {
        std::vector<int32_t> ids;
        ShopProductsTabUi* tab = shop->ActiveTab();
        if (tab == nullptr) return ids;
        // Empty slots and items without a product are skipped, so the result lists only what is
        // really on offer. Without an active tab it is empty.
        for (const auto& item : tab->productUis)
            if (item && item->ShownProduct() != nullptr) ids.push_back(item->ShownProduct()->DescId);
        return ids;
    }
    // Needs an active tab, and at() throws for an index past the end. The index counts every slot,
    // including those that Items would skip.
    ShopProductUiBase* Item(ShopUi* shop, std::size_t index) { return shop->ActiveTab()->productUis.at(index).Get(); }
    void Buy(ShopUi* shop, std::size_t index) { Tap(Item(shop, index)->buttonBuy->Button.Get()); }
    // The flag beside the desc id is the player's consent to pay the missing part in gems; it is
    // false for a plain purchase.
    std::vector<std::pair<int32_t, bool>> Requests() const {
        std::vector<std::pair<int32_t, bool>> sent;
        for (const auto* request : sender.Sent<protocol::ShopBuyProductRequestModule>())
            sent.emplace_back(request->descId, request->substituteWithRc);
        return sent;
    }

    ShopPopups popups;
    IShopPopups* previousPopups = nullptr;
    EventSubscription triggers;
    // One entry per signal: true when the shop opens, false when it closes.
    std::vector<bool> posted;
};

TEST_F(ShopWindowTest, EachTabShowsItsTypesProductsByPriorityAndTheHeaderOfItsType) {
    ShopUi* shop = Open(ShopType::Coins);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->ActiveTab()->ShopType, ShopType::Coins);
    EXPECT_THAT(Items(shop), ElementsAre(kCoinsForMoreGems, kCoinsForGems));
    EXPECT_EQ(shop->header->HeaderText->text(), "Buy coins");
    auto* simple = dynamic_cast<ShopProductUiSimple*>(Item(shop, 0));
    ASSERT_NE(simple, nullptr);
    // The item shows what the player gets, 600 coins, and its button what it costs, 20 gems.
    EXPECT_EQ(simple->amountText->text(), "600");
    EXPECT_EQ(simple->buttonBuy->Button->TextComponent->text(), "20");

    ShopUi::OpenTab(ShopType::Gems);
    Frames(0.5);
    EXPECT_THAT(Items(shop), ElementsAre(kGemsForWheat, kGemsForCoins));
    EXPECT_EQ(shop->header->HeaderText->text(), "Buy gems");
}

TEST_F(ShopWindowTest, TabsWithoutProductsAreHiddenAndTheItemsOfAClosedTabAreGone) {
    ShopUi* shop = Open(ShopType::Gems);
    for (const auto& tab : shop->tabs) {
        // The offers tab has a product but no active offer to sell it.
        const bool listed = tab->ShopType == ShopType::Gems || tab->ShopType == ShopType::Coins;
        EXPECT_EQ(tab->Toggle->gameObject()->activeSelf(), listed) << static_cast<int>(tab->ShopType);
    }
    engine::Transform* grid = shop->productsLayoutParentGrid.Get();
    // The tabs put their items under one shared grid. Two gems items followed by two coins items
    // must again count 2; a tab that left its items behind would make it 4.
    EXPECT_EQ(grid->childCount(), 2);
    ShopUi::OpenTab(ShopType::Coins);
    Frames(0.5);
    EXPECT_EQ(grid->childCount(), 2) << "the gems items went with their tab";
}

TEST_F(ShopWindowTest, OpeningAnOpenShopOnAnotherTabSwitchesWithoutASecondOpenSignal) {
    ShopUi* shop = Open(ShopType::Gems);
    ShopUi::OpenTab(ShopType::Coins);
    Frames(0.5);
    EXPECT_EQ(shop->ActiveTab()->ShopType, ShopType::Coins);
    shop->Close();
    Frames(0.5);
    // Switching from gems to coins adds no entry: one true for the opening, one false for the
    // close.
    EXPECT_EQ(posted, (std::vector<bool>{true, false}));
}

TEST_F(ShopWindowTest, AnAffordableProductIsRequestedAndTheShopCloses) {
    Own({{Coins, 0}, {Gems, 30}});
    ShopUi* shop = Open(ShopType::Coins);
    // Index 1 of the coins tab is kCoinsForGems, as the dearer product has the lower priority
    // number. Its 4 gems are covered by the 30 owned, so the request goes out at once, without
    // consent to a substitution.
    Buy(shop, 1);
    EXPECT_EQ(Requests(), (std::vector<std::pair<int32_t, bool>>{{kCoinsForGems, false}}));
    EXPECT_FALSE(Shown<ShopUi>());
}

TEST_F(ShopWindowTest, MissingCoinsAreOfferedForTheirOwnGemValueAndConfirmingConsentsToTheSubstitution) {
    // The product costs 100 coins and 40 are owned, so 60 are missing; at 0.1 gems each that is 6
    // gems, which the 30 owned can cover. Nothing is sent while the popup waits, and the OK button
    // sends the request with the consent flag set.
    Own({{Coins, 40}, {Gems, 30}});
    ShopUi* shop = Open(ShopType::Gems);
    Buy(shop, 1);
    auto* popup = Cached<ConfirmPurchaseSubstitutionPopup>();
    ASSERT_TRUE(Shown<ConfirmPurchaseSubstitutionPopup>());
    EXPECT_EQ(popup->price.GetAmount(Coins), 60);
    EXPECT_EQ(popup->purchaseGemCost, 6) << "60 coins at 0.1 gems each, not the whole 100";
    EXPECT_TRUE(Requests().empty());
    Tap(popup->okButton.Get());
    EXPECT_EQ(Requests(), (std::vector<std::pair<int32_t, bool>>{{kGemsForCoins, true}}));
    EXPECT_FALSE(Shown<ShopUi>());
}

TEST_F(ShopWindowTest, ARealMoneyProductShowsTheStoresPriceAndItsTapSendsTheStoresReceiptAndGrantsNothing) {
    Own({{Coins, 0}, {Gems, 0}});
    // Both real-money products are served, but only the one the store knows gets an item, at index
    // 0 because of its priority.
    Serve({kGemsForCoins, kGemsForWheat, kStoreGems, kNotInStore});
    ShopUi* shop = Open(ShopType::Gems);
    EXPECT_THAT(Items(shop), ElementsAre(kStoreGems, kGemsForWheat, kGemsForCoins)) << "the store does not sell one";
    EXPECT_EQ(Item(shop, 0)->buttonBuy->Button->TextComponent->text(), "4.99 €");
    Buy(shop, 0);
    EXPECT_TRUE(Requests().empty()) << "no game-currency purchase";
    EXPECT_FALSE(Shown<ShopUi>());
    // The purchase takes another path than game currency: no ShopBuyProductRequestModule, but a
    // receipt module whose JSON text names the store's product id and repeats the transaction id
    // of the module.
    const auto receipts = sender.Sent<protocol::PaymentReceiptRequestModule>();
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0]->productDescId, kStoreGems);
    const auto receipt = nlohmann::json::parse(receipts[0]->receipt, nullptr, false);
    EXPECT_EQ(receipt.value("productId", ""), "gems_pack_50");
    EXPECT_EQ(receipt.value("transactionId", ""), receipts[0]->transactionId);
    EXPECT_EQ(Game::Wallet().GetAmount(Gems), 0) << "only the server grants";
    const std::string transaction = receipts[0]->transactionId;
    // The transaction stays open after the receipt is sent and leaves the pending list only with
    // the server's success answer.
    EXPECT_TRUE(Game::Payment().PendingTransactions().contains(transaction));
    EconomyMessageHandlers().HandlePaymentSuccessResponse(
        protocol::PaymentSuccessResponseModule(transaction, kStoreGems, true, "EUR", 4.99));
    EXPECT_FALSE(Game::Payment().PendingTransactions().contains(transaction));

    // Purchase is called directly because this product has no item to tap. It must return false,
    // log an error and send no receipt, so the count stays at 1.
    testing::LogCapture log;
    EXPECT_FALSE(Game::Payment().Purchase(kNotInStore, "not_sold"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the store does not sell \"not_sold\""));
    EXPECT_EQ(sender.Sent<protocol::PaymentReceiptRequestModule>().size(), 1u);
}

// A lost connection may have taken the server's answer with it: every login sends the open
// receipts again, unchanged, until the server grants one (finished) or refuses it (refunded).
TEST_F(ShopWindowTest, OpenReceiptsGoAgainAtEachLoginUntilTheServerGrantsOrRefusesThem) {
    Own({{Coins, 0}, {Gems, 0}});
    // Buying the same product twice must give two transactions with different ids; they are what
    // the answers below are matched by.
    ASSERT_TRUE(Game::Payment().Purchase(kStoreGems, "gems_pack_50"));
    ASSERT_TRUE(Game::Payment().Purchase(kStoreGems, "gems_pack_50"));
    const auto first = sender.Sent<protocol::PaymentReceiptRequestModule>();
    ASSERT_EQ(first.size(), 2u);
    ASSERT_NE(first[0]->transactionId, first[1]->transactionId);
    const std::string granted = first[0]->transactionId;
    const std::string refused = first[1]->transactionId;

    // Two receipts are open, so this login brings the total sent from 2 to 4.
    Game::EventBus().Post<TolvanEvent::Login>(protocol::LoginState::Success);
    auto all = sender.Sent<protocol::PaymentReceiptRequestModule>();
    ASSERT_EQ(all.size(), 4u);
    for (std::size_t i = 0; i < 2; ++i) {
        // The search skips the two original sends and goes by transaction id, so the order in
        // which the receipts are repeated does not matter.
        const auto again = std::find_if(all.begin() + 2, all.end(),
                                        [&](const auto* r) { return r->transactionId == first[i]->transactionId; });
        ASSERT_NE(again, all.end()) << i;
        EXPECT_EQ((*again)->receipt, first[i]->receipt) << "the store's own receipt, unchanged";
        EXPECT_EQ((*again)->productDescId, kStoreGems);
    }

    testing::LogCapture log;
    EconomyMessageHandlers handlers;
    // One transaction ends by a grant and the other by a refusal; both ways take it off the
    // pending list.
    handlers.HandlePaymentSuccessResponse(protocol::PaymentSuccessResponseModule(granted, kStoreGems, false, "EUR", 4.99));
    handlers.HandlePaymentReceiptRefusedResponse(protocol::PaymentReceiptRefusedResponseModule(refused, kStoreGems));
    EXPECT_TRUE(Game::Payment().PendingTransactions().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the store refunds it"));
    // The same refusal a second time finds no open transaction. It only leaves a warning, so a
    // repeated answer does no harm to the list.
    handlers.HandlePaymentReceiptRefusedResponse(protocol::PaymentReceiptRefusedResponseModule(refused, kStoreGems));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the server refused a transaction this store has not open"));

    Game::EventBus().Post<TolvanEvent::Login>(protocol::LoginState::Success);
    EXPECT_EQ(sender.Sent<protocol::PaymentReceiptRequestModule>().size(), 4u) << "nothing is open any more";
    EXPECT_EQ(Game::Wallet().GetAmount(Gems), 0) << "the client grants nothing itself";
}

// One way to be short of the price. The item is an index in the tab after sorting by priority, and
// shopTab is the text ShopTab() gives for the tab the player ends up on.
struct ShortCase {
    const char* name;
    std::vector<DescAmount> wallet;
    ShopType tab;
    std::size_t item;
    const char* shopTab;
    bool cantBuyNotice;
};

class ShopShortTest : public ShopWindowTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ShopShortTest, AShortPurchaseLeadsToTheCurrencyTabOrTheCantBuyNoticeAndSendsNothing) {
    const ShortCase& c = GetParam();
    // Wheat is owned in every case, though only the case with a price in wheat depends on it.
    Own(c.wallet, {{Wheat, 5}});
    ShopUi* shop = Open(c.tab);
    Buy(shop, c.item);
    Frames(0.5);
    // Whatever the player is led to, no request may leave the client while the price cannot be
    // met.
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(ShopTab(), c.shopTab);
    EXPECT_EQ(Shown<NotificationPopup>(), c.cantBuyNotice);
}

// In the first case the price is 4 gems and 1 is owned. In the second 60 coins are missing, worth
// 6 gems, and 2 are owned, so no substitution is offered and the coins tab opens. In the third the
// shop stays on the gems tab and shows the notice, as there is no tab that sells wheat.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopShortTest,
    ::testing::Values(
        ShortCase{"GemsShortOpenTheGemsTab", {{Coins, 0}, {Gems, 1}}, ShopType::Coins, 1, "gems", false},
        ShortCase{"CoinsShortWithTooFewGemsOpenTheCoinsTab", {{Coins, 40}, {Gems, 2}}, ShopType::Gems, 1, "coins",
                  false},
        // The wallet holds currencies only: owning the wheat does not pay a price in wheat.
        ShortCase{"AnItemPriceIsNeverPaidFromTheWallet", {{Coins, 0}, {Gems, 30}}, ShopType::Gems, 0, "gems", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopWindowTest, AServerRefusalIsShownAsANotice) {
    EconomyMessageHandlers handlers;
    // An OK answer must stay silent. It is sent first, so the notice checked further down can only
    // come from the refusal.
    handlers.HandleShopBuyProductResponse(
        protocol::ShopBuyProductResponseModule(protocol::ShopBuyProductResponseModule::Response::OK));
    Frames(0.3);
    EXPECT_FALSE(Shown<NotificationPopup>());
    handlers.HandleShopBuyProductResponse(
        protocol::ShopBuyProductResponseModule(protocol::ShopBuyProductResponseModule::Response::CANT_AFFORD));
    Frames(0.3);
    ASSERT_TRUE(Shown<NotificationPopup>());
    EXPECT_EQ(Cached<NotificationPopup>()->messageText->text(), "Too dear");
}

TEST_F(ShopWindowTest, ATimedOfferThatRunsOutRefreshesTheShopOnceAndLeavesTheTab) {
    testing::LogCapture log;
    Own({{Gems, 30}});
    // The start lies an hour back less two seconds, so the 60 minute offer ends at now + 2000 ms:
    // still on sale when the shop opens, over during the five seconds of frames below.
    const int64_t start = ServerTime::GetCurrentServerTime() - 60 * 60000 + 2000;
    Game::PrivateOffer().Update(protocol::PrivateOfferResponseModule({protocol::PrivateOfferModule(kOffer, start)}));
    ShopUi* shop = Open(ShopType::PrivateOffer);
    EXPECT_THAT(Items(shop), ElementsAre(kOfferProduct));
    auto* item = dynamic_cast<ShopProductUiLimitedTimeProduct*>(Item(shop, 0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->offerEndTime, start + 60 * 60000);
    Frames(5.0);
    const auto lines = log.Messages(engine::LogType::Log);
    // Frames go on for about three seconds after the end, so an expiry that was handled again on
    // each frame would be logged many times.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ShopUi: Timed Offer Expired, refreshing ui..."), 1);
    EXPECT_NE(shop->ActiveTab()->ShopType, ShopType::PrivateOffer) << "the emptied tab gave way to one with content";
}

TEST_F(ShopWindowTest, ATimedItemsHelpButtonShowsTheProductsContentInTheDetailsWindowKeptForTheNextTime) {
    // The offer starts now and has its full hour left, so it cannot run out while the details
    // window is opened twice.
    Game::PrivateOffer().Update(
        protocol::PrivateOfferResponseModule({protocol::PrivateOfferModule(kOffer, ServerTime::GetCurrentServerTime())}));
    ShopUi* shop = Open(ShopType::PrivateOffer);
    auto* item = dynamic_cast<ShopProductUiLimitedTimeProduct*>(Item(shop, 0));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->helpButton);
    EXPECT_TRUE(item->helpButton->gameObject()->activeInHierarchy());
    Tap(item->helpButton.Get());
    auto* details = dynamic_cast<ShopProductDetailsUi*>(shop->shopProductDetailsUi.Get());
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->gameObject()->activeInHierarchy());
    EXPECT_EQ(details->headerText->text(), "What you get");
    // The product holds a single entry, 50 coins, hence one row.
    EXPECT_EQ(details->itemsParent->childCount(), 1) << "one row per content entry";
    Tap(details->closeButton.Get());
    // Closing only deactivates the details window; the object stays, which is why the same pointer
    // can be compared after the second tap.
    EXPECT_FALSE(details->gameObject()->activeSelf());
    Step(1.5);
    Tap(item->helpButton.Get());
    EXPECT_EQ(shop->shopProductDetailsUi.Get(), details) << "made once and kept";
    EXPECT_TRUE(details->gameObject()->activeSelf());
    EXPECT_EQ(details->itemsParent->childCount(), 1) << "the rows of the last show are replaced";
}

TEST_F(ShopWindowTest, ACountdownIsRewrittenAtMostOncePerSecond) {
    const int64_t start = ServerTime::GetCurrentServerTime();
    Game::PrivateOffer().Update(protocol::PrivateOfferResponseModule({protocol::PrivateOfferModule(kOffer, start)}));
    ShopUi* shop = Open(ShopType::PrivateOffer);
    auto* item = dynamic_cast<ShopProductUiLimitedTimeProduct*>(Item(shop, 0));
    ASSERT_NE(item, nullptr);
    int writes = 0;
    // Starting from the text already shown keeps the first write, made when the shop opened, out
    // of the count.
    std::string last = item->remainingTimeText->text();
    // 100 steps of 0.01 s make one second, in which a display of whole seconds changes about once;
    // the limit of 2 leaves room for where the second starts. A text that changed on each frame
    // would reach 100.
    for (int frame = 0; frame < 100; ++frame) {
        Step(0.01);
        if (item->remainingTimeText->text() != last) ++writes, last = item->remainingTimeText->text();
    }
    EXPECT_LE(writes, 2) << "one second of frames at 100 per second";
}

TEST_F(ShopWindowTest, ANewProductListRebuildsTheOpenTab) {
    ShopUi* shop = Open(ShopType::Coins);
    // The list changes while the shop is open, and the tab must drop kCoinsForMoreGems without
    // being opened again.
    Serve({kCoinsForGems});
    Frames(0.5);
    EXPECT_THAT(Items(shop), ElementsAre(kCoinsForGems));
}

TEST_F(ShopWindowTest, ADeepLinkBeforeTheProductsQueuesTheShopOnceTheyArriveOnTheLastLinksTab) {
    // Puts the game in the state before the server has sent its products, when there is nothing
    // the shop could show.
    Game::ShopProducts() = ShopProducts();
    ShopUi::QueueTab(ShopType::Gems);
    ShopUi::QueueTab(ShopType::Coins);
    // A full second passes to show that the queued shop waits for the products and does not open
    // empty.
    Frames(1.0);
    EXPECT_EQ(ShopTab(), "closed");
    // The list has a product for both tabs, so the coins tab is shown because its link came last
    // and not because the gems tab would be empty.
    Serve({kCoinsForGems, kGemsForCoins});
    Frames(1.0);
    EXPECT_EQ(ShopTab(), "coins");
    EXPECT_EQ(posted, (std::vector<bool>{true})) << "queued once, not once per link";
}

}  // namespace
}  // namespace tolvan
