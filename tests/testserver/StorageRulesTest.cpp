// The test server's storage rule: a sale takes the stored items and pays their base price in
// coins; a sale of more than is stored, of an item that is not sold from the storage, or of
// something that is no item is refused and the storage resent unchanged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/AllModules.h"
#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

constexpr std::int32_t kWood = 20010;   // sold from the storage for 3 coins
constexpr std::int32_t kFlour = 20053;  // not sold from the storage
constexpr std::int32_t kCoins = 50001;

class StorageRulesTest : public SessionTest {
protected:
    StorageRulesTest() : SessionTest(false) {
        session.Player().Storage[kWood] = 5;
        session.Player().Storage[kFlour] = 5;
    }
};

TEST_F(StorageRulesTest, ASaleTakesTheItemsAndPaysTheirPrice) {
    const std::int64_t coins = session.Player().Balance(kCoins);
    session.Handle(protocol::SellItemRequestModule(kWood, 2));
    EXPECT_EQ(session.Player().Storage[kWood], 3);
    EXPECT_EQ(session.Player().Balance(kCoins), coins + 6);
    ASSERT_EQ(Sent<protocol::CurrencyUpdateResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::CurrencyUpdateResponseModule>()[0]->currency->amount, coins + 6);
    EXPECT_EQ(Sent<protocol::StorageResponseModule>().size(), 1u);
}

TEST_F(StorageRulesTest, EveryRefusedSaleChangesNothingAndResendsTheStorage) {
    struct Case {
        std::int32_t descId;
        std::int32_t amount;
        const char* why;
    };
    const std::vector<Case> cases = {{kWood, 6, "stores 5"},
                                     {kWood, 0, "stores 5"},
                                     {kWood, -2, "stores 5"},
                                     {kFlour, 1, "not sold from the storage"},
                                     {kCoins, 1, "no such item"}};
    for (const Case& c : cases) {
        sent.clear();
        const std::int64_t coins = session.Player().Balance(kCoins);
        session.Handle(protocol::SellItemRequestModule(c.descId, c.amount));
        EXPECT_EQ(session.Player().Storage[kWood], 5) << c.why;
        EXPECT_EQ(session.Player().Balance(kCoins), coins) << c.why;
        EXPECT_TRUE(Sent<protocol::CurrencyUpdateResponseModule>().empty()) << c.why;
        EXPECT_EQ(Sent<protocol::StorageResponseModule>().size(), 1u) << c.why;
        EXPECT_NE(LastLine().find(c.why), std::string::npos) << LastLine();
    }
}

}  // namespace
}  // namespace tolvan::testserver
