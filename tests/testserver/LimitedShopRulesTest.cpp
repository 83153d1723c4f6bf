// The server's judgement of limited-shop and slot-shop purchases: it checks the offer, the
// level, the purchases left in the offer's window (a window that is over starts anew) and
// the price, a slot shop's offer and ownership, and answers every request with the whole
// list, so a refusal takes nothing and a purchase shows in the list.

#include <gtest/gtest.h>

#include "protocol/LimitedShopBuyRequestModule.h"
#include "protocol/LimitedShopListResponseModule.h"
#include "protocol/LimitedShopResetExpiredLimitsRequestModule.h"
#include "protocol/SlotShopBuyRequestModule.h"
#include "protocol/SlotShopListResponseModule.h"
#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

constexpr std::int32_t kCoins = 50001;
constexpr std::int32_t kGems = 50002;
constexpr std::int32_t kBread = 20052;
// The market stall's shop: offer 1 is 3 bread for 30 coins, three times a week; offer 2
// the straw hat for 5 gems; offer 3 the flower arch from level 20.
constexpr std::int32_t kStallShop = 520001;
constexpr std::int32_t kTailorShop = 520101;
constexpr std::int32_t kBob = 150001;
constexpr std::int64_t kWeek = 7 * 86400000LL;

class LimitedShopRulesTest : public SessionTest {
protected:
    LimitedShopRulesTest() : SessionTest(false) {
        session.Player().Wallet[kCoins] = 1000;
        session.Player().Wallet[kGems] = 10;
    }
    // The bought amount of the offer in the last list, -1 when the list has none.
    std::int32_t BoughtInLastList(std::int32_t uniqueId) const {
        const auto lists = Sent<protocol::LimitedShopListResponseModule>();
        if (lists.empty()) return -1;
        for (const auto& shop : lists.back()->shops) {
            if (shop.descId != kStallShop) continue;
            for (const auto& offer : shop.offers)
                if (offer.offerUniqueId == uniqueId) return offer.boughtAmount;
        }
        return -1;
    }
    void Buy(std::int32_t uniqueId) { session.Handle(protocol::LimitedShopBuyRequestModule(kStallShop, uniqueId)); }
};

TEST_F(LimitedShopRulesTest, APurchaseIsPaidCountedAndListedUntilTheWindowsLimitRefusesTheNext) {
    const std::int32_t breadBefore = session.Player().Storage[kBread];
    for (int i = 0; i < 3; ++i) Buy(1);
    EXPECT_EQ(session.Player().Wallet[kCoins], 910);
    EXPECT_EQ(session.Player().Storage[kBread], breadBefore + 9);
    EXPECT_EQ(BoughtInLastList(1), 3);
    EXPECT_EQ(session.Player().LimitedPurchases[kBread], 3);
    sent.clear();
    Buy(1);
    EXPECT_EQ(session.Player().Wallet[kCoins], 910) << "a fourth purchase in the week takes nothing";
    EXPECT_EQ(BoughtInLastList(1), 3) << "and the refusal is answered with the unchanged list";
    world.Clock().Advance(kWeek + 1);
    Buy(1);
    EXPECT_EQ(BoughtInLastList(1), 1) << "a new week, a new window";
}

struct Refusal {
    const char* name;
    std::int32_t uniqueId;
    std::int64_t gems;
};

class LimitedShopRefusalTest : public LimitedShopRulesTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(LimitedShopRefusalTest, ARefusedPurchaseTakesNothing) {
    session.Player().Wallet[kGems] = GetParam().gems;
    Buy(GetParam().uniqueId);
    EXPECT_EQ(session.Player().Wallet[kCoins], 1000);
    EXPECT_EQ(session.Player().Wallet[kGems], GetParam().gems);
    EXPECT_EQ(Sent<protocol::LimitedShopListResponseModule>().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, LimitedShopRefusalTest,
                         ::testing::Values(Refusal{"BelowTheOffersLevel", 3, 10}, Refusal{"TooFewGems", 2, 4},
                                           Refusal{"NoSuchOffer", 99, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LimitedShopRulesTest, AResetStartsOnlyTheWindowsThatAreOver) {
    Buy(1);
    world.Clock().Advance(kWeek + 1);
    sent.clear();
    session.Handle(protocol::LimitedShopResetExpiredLimitsRequestModule(kStallShop));
    EXPECT_EQ(BoughtInLastList(1), 0);
}

TEST_F(LimitedShopRulesTest, ASlotShopSellsOnlyAnOfferedPartNotYetOwnedAndClosesTheVisitWithItsList) {
    session.Handle(protocol::SlotShopBuyRequestModule(999, kTailorShop, session.Player().Looks.appearance));
    EXPECT_EQ(session.Player().Unlocks.count(999), 0u);
    EXPECT_EQ(Sent<protocol::SlotShopListResponseModule>().size(), 1u) << "a refusal is answered with the list too";
    // The bob costs 60 coins.
    session.Player().Wallet[kCoins] = 59;
    session.Handle(protocol::SlotShopBuyRequestModule(kBob, kTailorShop, session.Player().Looks.appearance));
    EXPECT_EQ(session.Player().Unlocks.count(kBob), 0u) << "too dear";
    session.Player().Wallet[kCoins] = 60;
    session.Handle(protocol::SlotShopBuyRequestModule(kBob, kTailorShop, session.Player().Looks.appearance));
    EXPECT_EQ(session.Player().Unlocks.count(kBob), 1u);
    EXPECT_EQ(session.Player().Balance(kCoins), 0);
    session.Player().Wallet[kCoins] = 60;
    session.Handle(protocol::SlotShopBuyRequestModule(kBob, kTailorShop, session.Player().Looks.appearance));
    EXPECT_EQ(session.Player().Balance(kCoins), 60) << "owned already";
}

}  // namespace
}  // namespace tolvan::testserver
