// The server's judgement of shop purchases: it prices the product from its own record, takes
// the consent to substitute only for soft currency the player lacks, grants the content, and
// refuses unknown, real-money and unaffordable products without taking anything.

#include <gtest/gtest.h>

#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

using Response = protocol::ShopBuyProductResponseModule::Response;

constexpr std::int32_t kCoins = 50001;
constexpr std::int32_t kGems = 50002;
constexpr std::int32_t kGemsForCoins = 110001;  // 500 coins -> 5 gems
constexpr std::int32_t kCoinsForGems = 110003;  // 2 gems -> 100 coins
constexpr std::int32_t kStoreGems = 110006;     // real money only

class ShopRulesTest : public SessionTest {
protected:
    ShopRulesTest() : SessionTest(false) {}
    // Writes the balances straight into the wallet, replacing what was there, so a test knows its
    // exact starting amounts without going through a request.
    void Own(std::int64_t coins, std::int64_t gems) {
        session.Player().Wallet[kCoins] = coins;
        session.Player().Wallet[kGems] = gems;
    }
    // Expects exactly one purchase answer in `sent`, so a test with several purchases must clear
    // it between them. The expectation is not fatal: with no answer the test is already marked as
    // failed, and OK is returned only to have a value.
    Response Answer() const {
        const auto answers = Sent<protocol::ShopBuyProductResponseModule>();
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? Response::OK : answers.back()->response;
    }
};

// Builds its own world and session because the shop fixture throws the opening messages away, and
// those are what is checked here.
TEST(ShopOpeningTest, TheOpeningListsEveryProductRecord) {
    GameWorld world(ManualWorld());
    GameSession session(world, nullptr);
    std::vector<std::int32_t> listed;
    // The outbox has to be set before Start, or the opening's product list would go by unseen.
    session.SetOutbox([&](const protocol::IModule& module) {
        if (const auto* list = protocol::moduleCast<protocol::ServerAvailableProductsResponseModule>(&module))
            for (const auto& product : list->products) listed.push_back(product.descId);
    });
    session.Start();
    // Comparing whole vectors also fixes the order and rules out a product listed twice; the check
    // below keeps two empty lists from passing as equal.
    EXPECT_EQ(listed, world.Records().IdsOfType("Tolvan.ProductDesc"));
    EXPECT_FALSE(listed.empty());
}

TEST_F(ShopRulesTest, AnAffordableProductIsChargedAtTheRecordsPriceAndItsContentGranted) {
    Own(0, 10);
    session.Handle(protocol::ShopBuyProductRequestModule(kCoinsForGems, false));
    EXPECT_EQ(Answer(), Response::OK);
    EXPECT_EQ(session.Player().Balance(kGems), 8);
    EXPECT_EQ(session.Player().Balance(kCoins), 100);
    ASSERT_EQ(Sent<protocol::RewardListResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::RewardListResponseModule>()[0]->data.at(0).amount, 100);
}

TEST_F(ShopRulesTest, ConsentPaysOnlyTheMissingCoinsWithGemsAtTheirReplacementCost) {
    Own(340, 10);  // 160 coins missing at 0.01 gems each: 2 gems, rounded up
    session.Handle(protocol::ShopBuyProductRequestModule(kGemsForCoins, true));
    EXPECT_EQ(Answer(), Response::OK);
    EXPECT_EQ(session.Player().Balance(kCoins), 0);
    // The product's own 5 gems come on top of the 2 paid for the missing coins, so 10 becomes 13.
    EXPECT_EQ(session.Player().Balance(kGems), 10 - 2 + 5);
}

TEST_F(ShopRulesTest, RefusalsTakeNothing) {
    struct Case {
        const char* name;
        std::int32_t product;
        bool substitute;
        Response answer;
    };
    // Each case starts with 340 coins and 1 gem: kGemsForCoins costs 500 coins, so 160 are
    // missing, and kCoinsForGems costs 2 gems, so one is missing.
    const Case cases[] = {
        {"without consent the coins must be there", kGemsForCoins, false, Response::CANT_AFFORD},
        {"consent does not pay for missing gems", kCoinsForGems, true, Response::CANT_AFFORD},
        {"a real-money product needs a store receipt", kStoreGems, false, Response::INVALID_PRODUCT},
        {"a desc that is no product", kCoins, false, Response::INVALID_PRODUCT},
        {"an unknown desc", 999999, false, Response::INVALID_PRODUCT},
    };
    for (const Case& c : cases) {
        sent.clear();
        // Setting the wallet anew keeps the cases independent, so a wrong charge in one cannot
        // change the outcome of the next.
        Own(340, 1);
        session.Handle(protocol::ShopBuyProductRequestModule(c.product, c.substitute));
        EXPECT_EQ(Answer(), c.answer) << c.name;
        EXPECT_EQ(session.Player().Balance(kCoins), 340) << c.name;
        EXPECT_EQ(session.Player().Balance(kGems), 1) << c.name;
        EXPECT_TRUE(Sent<protocol::RewardListResponseModule>().empty()) << c.name;
    }
}

}  // namespace
}  // namespace tolvan::testserver
