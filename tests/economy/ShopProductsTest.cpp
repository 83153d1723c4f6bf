// Which products each shop tab lists, and in which order: by priority within a type, by the
// active offers on the offers tab, by the running events on the event tab, and never what
// the client cannot sell or what is over.

#include "economy/ShopProducts.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Game.h"
#include "economy/Events.h"
#include "economy/PrivateOffer.h"
#include "economy/records/PrivateOfferDesc.h"
#include "economy/records/ProductDesc.h"
#include "engine/EngineTestSupport.h"
#include "net/time/ServerTime.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One product of the test catalogue, turned into a ProductDesc by SetUpTestSuite. Lower priority
// numbers are listed first.
struct Record {
    int32_t id;
    ShopType type;
    int32_t priority;
    // Empty for products that need no store. Any other id makes the listing depend on what
    // IsOfferedByStore answers for it.
    std::string store;
};

// Ids and priorities run against each other on purpose, so a tab left in id order or in served
// order fails: among the gems, product 2 (priority 1) must come before product 1 (priority 5). No
// row has the type Energy, which gives the tests a valid tab with nothing in it.
const std::vector<Record> kRecords = {
    {1, ShopType::Gems, 5, ""},          {2, ShopType::Gems, 1, ""},    {3, ShopType::Coins, 0, ""},
    {4, ShopType::Gems, 0, "store.gems"}, {5, ShopType::Customizations, 0, ""}, {6, ShopType::PrivateOffer, 2, ""},
    {7, ShopType::PrivateOffer, 1, ""},  {8, ShopType::Event, 3, ""},   {9, ShopType::Event, 1, ""},
};

class ShopProductsTest : public engine::testing::EngineTest {
protected:
    static void TearDownTestSuite() { testing::TestIsolation::ResetProcessState(); }
    static void SetUpTestSuite() {
        // The records go into the front end's own database once for the whole suite. The tests
        // only read them, and TearDownTestSuite clears the process state afterwards.
        DesignDB& db = FrontEnd::Create(std::make_shared<VisualDB>()).DesignDB();
        for (const Record& record : kRecords) {
            auto desc = std::make_shared<ProductDesc>();
            desc->id = record.id;
            desc->shopType = record.type;
            desc->priority = record.priority;
            desc->externalProductId = record.store;
            db.Register(desc);
        }
        // Offers 61 and 62 sell product 6, offer 63 sells product 7, offer 64 a product never listed.
        for (auto [offer, product] : std::vector<std::pair<int32_t, int32_t>>{{61, 6}, {62, 6}, {63, 7}, {64, 99}}) {
            auto desc = std::make_shared<PrivateOfferDesc>();
            desc->id = offer;
            desc->productDescId = product;
            // Counted in minutes, while start times are in milliseconds: an offer runs for 60 *
            // 60000 ms.
            desc->timeLimit = 60;
            db.Register(desc);
        }
    }
    void SetUp() override {
        EngineTest::SetUp();
        // These objects belong to Game and outlive a test, so each test starts with new ones.
        // Otherwise products, offers or events from the test before would show up in the next
        // one's tabs.
        Game::ShopProducts() = ShopProducts();
        Game::PrivateOffer() = PrivateOffer();
        Game::Events() = Events();
        // Offer starts and event ends are set relative to this reading of the server clock, in
        // milliseconds.
        now = ServerTime::GetCurrentServerTime();
    }
    // Plays the server's product list. The ids need not have a record, which the test with product
    // 404 relies on.
    void Serve(std::vector<int32_t> ids) {
        std::vector<protocol::ServerProductModule> modules;
        for (int32_t id : ids) modules.emplace_back(id);
        Game::ShopProducts().SetProducts(modules);
    }
    // Keeps order and repeats, so ElementsAre checks both.
    static std::vector<int32_t> Ids(const std::vector<Product>& products) {
        std::vector<int32_t> ids;
        for (const Product& product : products) ids.push_back(product.DescId);
        return ids;
    }
    std::vector<int32_t> Shown(ShopType type) { return Ids(Game::ShopProducts().GetAvailableProducts(type)); }
    // Each pair is an offer's id and its start time. The whole set goes out in one message.
    void Offer(std::vector<std::pair<int32_t, int64_t>> offers) {
        protocol::PrivateOfferResponseModule message;
        for (auto [descId, start] : offers) message.activeOffers.emplace_back(descId, start);
        Game::PrivateOffer().Update(message);
    }
    // Puts the event straight into the running list, with no server message. The offers here are
    // product ids, not ids of private offers.
    void RunEvent(int32_t uniqueId, std::vector<int32_t> offers, int64_t endTime) {
        Game::Events().RunningEvents.push_back(std::make_shared<RunningEvent>(
            uniqueId, 0, false, protocol::Nested<protocol::ExperienceModule>(), endTime, std::move(offers), 0));
    }

    int64_t now = 0;
};

TEST_F(ShopProductsTest, ATabListsItsOwnTypeByPriorityWhateverTheServersOrder) {
    Serve({1, 3, 2});
    EXPECT_THAT(Shown(ShopType::Gems), ElementsAre(2, 1));
    EXPECT_THAT(Shown(ShopType::Coins), ElementsAre(3));
    EXPECT_THAT(Shown(ShopType::Energy), IsEmpty());
}

TEST_F(ShopProductsTest, ANewListReplacesTheOldOneWhole) {
    Serve({1, 2});
    Serve({3});
    EXPECT_THAT(Ids(Game::ShopProducts().products), ElementsAre(3));
    EXPECT_THAT(Shown(ShopType::Gems), IsEmpty());
}

TEST_F(ShopProductsTest, RealMoneyProductsAreListedOnlyWhileTheStoreOffersThem) {
    Serve({1, 4});
    EXPECT_THAT(Shown(ShopType::Gems), ElementsAre(1));
    // No new list is served: the tab is worked out at each request, so the store's answer counts
    // at once. Product 4 then leads with priority 0.
    Game::ShopProducts().IsOfferedByStore = [](const std::string& id) { return id == "store.gems"; };
    EXPECT_THAT(Shown(ShopType::Gems), ElementsAre(4, 1));
}

TEST_F(ShopProductsTest, TheCustomizationsTabAndAnUnknownTypeListNothingAndSaySo) {
    testing::LogCapture log;
    // Product 5 is served and has a record, so the empty tab comes from its type alone.
    Serve({5});
    EXPECT_THAT(Shown(ShopType::Customizations), IsEmpty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ShopType: Customizations is currently not supported!"));
    EXPECT_THAT(Shown(static_cast<ShopType>(17)), IsEmpty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ShopType: 17 is currently not supported!"));
}

TEST_F(ShopProductsTest, AProductWithoutRecordIsLoggedAndLeftOut) {
    testing::LogCapture log;
    Serve({404, 2});
    EXPECT_THAT(Shown(ShopType::Gems), ElementsAre(2));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ProductDesc is NULL for product with descId 404"));
}

TEST_F(ShopProductsTest, TheOffersTabFollowsTheActiveOffersAndSkipsOffersWithoutAListedProduct) {
    testing::LogCapture log;
    Serve({6, 7});
    // Offers 63, 61 and 62 lead to products 7, 6 and 6: a product appears once for each active
    // offer that sells it. Offer 64 names product 99, which was not served, so it is logged and
    // the others still show.
    Offer({{63, now}, {64, now}, {61, now}, {62, now}});
    EXPECT_THAT(Shown(ShopType::PrivateOffer), ElementsAre(7, 6, 6));
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Could not find any available product for PrivateOfferModule with DescId:64"));
}

TEST_F(ShopProductsTest, AnOfferPastItsTimeLimitIsNoLongerListed) {
    Serve({6, 7});
    // The limit is 3,600,000 ms. Offer 61 began 3,600,001 ms ago and is over; offer 63 began
    // 3,599,000 ms ago and has a second left, enough for the clock to move on while the test runs.
    Offer({{61, now - 60 * 60000 - 1}, {63, now - 60 * 60000 + 1000}});
    EXPECT_THAT(Shown(ShopType::PrivateOffer), ElementsAre(7));
}

TEST_F(ShopProductsTest, TheEventTabListsEachRunningEventsOffersInOrderAndDropsThemAtTheEnd) {
    Serve({8, 9});
    RunEvent(1, {9, 8}, now + 60000);
    // This event ended 1 ms ago, so product 8 is listed once, for event 1 only.
    RunEvent(2, {8}, now - 1);
    EXPECT_THAT(Shown(ShopType::Event), ElementsAre(9, 8));
    // The flag alone ends the event, although its end time is still a minute away.
    Game::Events().Find(1)->Ended = true;
    EXPECT_THAT(Shown(ShopType::Event), IsEmpty());
}

}  // namespace
}  // namespace tolvan
