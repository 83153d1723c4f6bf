// The limited shops' state on the client: the server's list, the limit windows of its
// offers (expired, refilling, purchases left), and which list answers a purchase.

#include "economy/LimitedShops.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "economy/LimitedShopPurchase.h"
#include "economy/records/LimitedShopDesc.h"
#include "engine/EngineTestSupport.h"
#include "net/time/ServerTime.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"

namespace tolvan {
namespace {

constexpr int32_t kShop = 520001;
constexpr int64_t kDay = LimitedShops::MillisecondsPerDay;
constexpr int64_t kHour = 3600000;

// A limitPurchases of 0 means no limit. The default reward 20052 is the id that the tests'
// purchase counts refer to.
LimitedShopItem Item(int32_t uniqueId, int32_t limitDays, int32_t limitPurchases, int32_t rewardId = 20052) {
    LimitedShopItem item;
    item.tab = 1;
    item.uniqueId = uniqueId;
    item.reward = DescAmount(rewardId, 1);
    item.price = DescAmount(50001, 10);
    item.limitDays = limitDays;
    item.limitPurchases = limitPurchases;
    return item;
}

protocol::LimitedShopOfferModule OfferModule(int32_t uniqueId, int32_t bought, int64_t start) {
    protocol::LimitedShopOfferModule offer;
    offer.offerUniqueId = uniqueId;
    offer.boughtAmount = bought;
    offer.limitStartTime = start;
    return offer;
}

// Each test starts with empty shop state and a shop record without items, and passes server lists
// through Serve(). The process state is reset once, after the last test of the suite.
class LimitedShopsTest : public engine::testing::EngineTest {
protected:
    static void TearDownTestSuite() { testing::TestIsolation::ResetProcessState(); }
    void SetUp() override {
        EngineTest::SetUp();
        Game::LimitedShops() = LimitedShops();
        // Window starts are given relative to this one reading of the server clock.
        now = ServerTime::GetCurrentServerTime();
        // The same id as in Serve(), so that the record finds the data that was sent for it.
        shop.id = kShop;
    }
    // Each call sends a complete list. Ids and amounts are separate vectors paired by position,
    // and leaving them out clears the earlier purchase counts.
    void Serve(std::vector<protocol::LimitedShopOfferModule> offers, std::vector<int32_t> ids = {},
               std::vector<int32_t> amounts = {}) {
        protocol::LimitedShopListResponseModule list;
        list.shops.emplace_back(kShop, std::move(offers));
        list.purchasedDescIds = std::move(ids);
        list.purchasedDescIdsAmounts = std::move(amounts);
        Game::LimitedShops().SetShopData(list);
    }

    int64_t now = 0;
    LimitedShopDesc shop;
};

TEST_F(LimitedShopsTest, AListReplacesTheShopsOffersAndPurchaseCountsAndLogsEachShop) {
    testing::LogCapture log;
    Serve({OfferModule(1, 2, now), OfferModule(2, 0, now)}, {20052, 150005}, {4, 1});
    const LimitedShopData* data = Game::LimitedShops().GetShopData(shop);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->GetOffer(1), nullptr);
    EXPECT_EQ(data->GetOffer(1)->boughtAmount, 2);
    EXPECT_EQ(data->GetOffer(3), nullptr);
    EXPECT_EQ(Game::LimitedShops().GetPurchaseAmount(20052), 4);
    EXPECT_EQ(Game::LimitedShops().GetPurchaseAmount(99), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "LimitedShopListResponseModule: Shop with desc id 520001 has 2 entries."));
    // The shop is still named but has no offers, so its data exists while offer 1 and the purchase
    // counts are gone.
    Serve({});
    EXPECT_EQ(Game::LimitedShops().GetShopData(shop)->GetOffer(1), nullptr);
    EXPECT_EQ(Game::LimitedShops().GetPurchaseAmount(20052), 0);
}

// One offer of one item: startedAgo is how many milliseconds before now its window began, and the
// last three fields are the expected answers.
struct WindowCase {
    const char* name;
    int32_t limitDays;
    int32_t limitPurchases;
    int32_t bought;
    int64_t startedAgo;
    bool expired;
    int64_t refillLeft;
    int32_t remaining;
};

class LimitWindowTest : public LimitedShopsTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(LimitWindowTest, TheOffersWindowDecidesExpiryRefillAndPurchasesLeft) {
    const WindowCase& c = GetParam();
    shop.items = {Item(1, c.limitDays, c.limitPurchases)};
    Serve({OfferModule(1, c.bought, now - c.startedAgo)});
    const LimitedShopOffer* offer = Game::LimitedShops().GetShopData(shop)->GetOffer(1);
    EXPECT_EQ(Game::LimitedShops().IsAnyOfferLimitExpired(shop), c.expired);
    // The times are compared to the millisecond, which holds only while the server clock stands
    // still between SetUp and this call.
    EXPECT_EQ(LimitedShops::GetRunningRefillTimeLeftMs(offer, shop.items[0]), c.refillLeft);
    EXPECT_EQ(LimitedShops::RemainingPurchases(offer, shop.items[0]), c.remaining);
}

// A refill time is given only once the purchases are used up: with 1 of 3 bought it is 0, though
// the window runs. Sold out 22 hours into a 1-day window leaves 2 hours; 25 hours in gives -1
// hour, so callers must test for more than 0. Without a limit the purchases left are also 0, so
// that number alone does not mean sold out.
INSTANTIATE_TEST_SUITE_P(
    Cases, LimitWindowTest,
    ::testing::Values(
        WindowCase{"SevenDaysBegunEightDaysAgoExpired", 7, 3, 1, 8 * kDay, true, 0, 3},
        WindowCase{"SevenDaysBegunSixDaysAgoRuns", 7, 3, 1, 6 * kDay, false, 0, 2},
        WindowCase{"SoldOutRefillsAtTheWindowsEnd", 1, 3, 3, kDay - 2 * kHour, false, 2 * kHour, 0},
        // Past its window but not yet reset by the server: buyable again, all purchases left.
        WindowCase{"SoldOutPastItsWindowCountsNothingBought", 1, 3, 3, kDay + kHour, true, -kHour, 3},
        // A server that counts past the limit never makes the count go negative.
        WindowCase{"BoughtBeyondTheLimitLeavesNone", 7, 3, 5, kHour, false, 7 * kDay - kHour, 0},
        WindowCase{"WithoutALimitNothingRefills", 7, 0, 9, kHour, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LimitedShopsTest, OffersWithoutARecordItemAndShopsWithoutDataNeverExpire) {
    // Nothing has been served yet, so the shop has no data at all.
    EXPECT_FALSE(Game::LimitedShops().IsAnyOfferLimitExpired(shop));
    shop.items = {Item(1, 1, 1)};
    // The window length comes from the record's item. Offer 2 has none, so even a start 30 days
    // ago cannot expire.
    Serve({OfferModule(2, 0, now - 30 * kDay)});
    EXPECT_FALSE(Game::LimitedShops().IsAnyOfferLimitExpired(shop));
    EXPECT_EQ(LimitedShops::GetRunningRefillTimeLeftMs(nullptr, shop.items[0]), 0);
    // An offer the server has not sent counts as never bought, which leaves the full limit of 1.
    EXPECT_EQ(LimitedShops::RemainingPurchases(nullptr, shop.items[0]), 1);
}

TEST_F(LimitedShopsTest, UnequalPurchaseListsArePairedUpToTheShorterWithAWarning) {
    testing::LogCapture log;
    // 1 pairs with 7 and 2 with 8; the third id has no amount and is dropped, so it reads as 0.
    Serve({}, {1, 2, 3}, {7, 8});
    EXPECT_EQ(Game::LimitedShops().GetPurchaseAmount(2), 8);
    EXPECT_EQ(Game::LimitedShops().GetPurchaseAmount(3), 0);
    EXPECT_FALSE(log.Messages(engine::LogType::Warning).empty());
}

// The list that arrives after a purchase has started, and whether it must count as the answer to
// it.
struct AnswerCase {
    const char* name;
    std::vector<protocol::LimitedShopOfferModule> answer;
    std::vector<int32_t> purchasedIds;
    std::vector<int32_t> purchasedAmounts;
    bool answers;
};

class PurchaseAnswerTest : public LimitedShopsTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PurchaseAnswerTest, OnlyAListShowingThePurchaseAnswersItAndOnlyOnce) {
    const AnswerCase& c = GetParam();
    // The state before the purchase: one bought in the window begun at 1000 and a count of 1. It
    // must be served before Start(), which is given the shops to compare later lists with.
    Serve({OfferModule(1, 1, 1000)}, {20052}, {1});
    LimitedShopPurchase purchase;
    purchase.Start(kShop, Item(1, 7, 3), Game::LimitedShops());
    Serve(c.answer, c.purchasedIds, c.purchasedAmounts);
    // Asking changes the state: a true answer ends the purchase, so the order of these checks
    // matters, and asking again about the same list gives false.
    EXPECT_EQ(purchase.IsAnsweredBy(Game::LimitedShops()), c.answers);
    EXPECT_EQ(purchase.IsPending(), !c.answers);
    if (c.answers) {
        EXPECT_FALSE(purchase.IsAnsweredBy(Game::LimitedShops())) << "a purchase is answered once";
        // The reward can still be read after the purchase has been answered, which is when it is
        // needed for display.
        EXPECT_EQ(purchase.Reward(), DescAmount(20052, 1));
    }
}

// Three signs count as an answer: the window's amount rises from 1 to 2, the purchase count rises
// from 1 to 2, or a window with a new start already holds a purchase. In the third case the amount
// stays at 1, so comparing amounts alone would miss it; the new start with 0 bought is only a
// reset.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseAnswerTest,
    ::testing::Values(AnswerCase{"BoughtAmountRose", {OfferModule(1, 2, 1000)}, {20052}, {1}, true},
                      AnswerCase{"PurchaseCountRose", {OfferModule(1, 1, 1000)}, {20052}, {2}, true},
                      AnswerCase{"NewWindowWithAPurchase", {OfferModule(1, 1, 5000)}, {20052}, {1}, true},
                      // A refusal or a reset of expired limits answers no purchase.
                      AnswerCase{"UnchangedList", {OfferModule(1, 1, 1000)}, {20052}, {1}, false},
                      AnswerCase{"ResetWindowNothingBought", {OfferModule(1, 0, 5000)}, {20052}, {1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LimitedShopsTest, NoPurchaseNothingToAnswer) {
    // Start() is never called, so even a list full of purchases has nothing to answer.
    LimitedShopPurchase purchase;
    Serve({OfferModule(1, 3, now)}, {20052}, {9});
    EXPECT_FALSE(purchase.IsAnsweredBy(Game::LimitedShops()));
}

}  // namespace
}  // namespace tolvan
