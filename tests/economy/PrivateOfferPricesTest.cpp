// The private offer's window prices its product from the store's list the app package ships:
// the store's price text, and the former price the discount took off; a product the store
// does not know shows "<ERROR>" in both labels with a logged error, and the window still opens.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "economy/Payment.h"
#include "economy/events/PrivateOfferUi.h"
#include "economy/records/PrivateOfferDesc.h"
#include "economy/records/ProductDesc.h"
#include "net/time/ServerTime.h"
#include "support/LogCapture.h"
#include "ui/ShippedRecordsTest.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {
namespace {

// An offer from the shipped records; the second test uses it as the pattern for its own.
constexpr int32_t kStarterOffer = 620001;

class PrivateOfferPricesTest : public testing::ShippedRecordsTest {
protected:
    // Returns null when the window cannot be had. An EXPECT does not leave the function and an
    // ASSERT cannot be used where a value is returned, so the callers assert on the result.
    PrivateOfferUi* Show(int32_t offerDescId) {
        PrivateOfferUi* window = manager->GetUiElementInstance<PrivateOfferUi>();
        EXPECT_NE(window, nullptr);
        if (window == nullptr) return nullptr;
        // Setup comes before Open so that the window opens with its offer. The start is the
        // current server time, which leaves the whole time limit ahead.
        window->Setup(protocol::PrivateOfferModule(offerDescId, ServerTime::GetCurrentServerTime()));
        window->Open();
        Step(0.1);
        return window;
    }
};

TEST_F(PrivateOfferPricesTest, TheStoresPriceShowsWithTheFormerPriceBeforeTheDiscount) {
    // Capturing starts before the window is set up, so an error logged while it prices the product
    // is seen too.
    testing::LogCapture log;
    const auto store = Game::Payment().GetStoreProduct("starter_bundle");
    ASSERT_TRUE(store.has_value()) << "the shipped store list knows the starter bundle";
    PrivateOfferUi* window = Show(kStarterOffer);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->actualPriceLabel && window->formerPriceLabel);
    EXPECT_EQ(window->actualPriceLabel->text(), store->localizedPrice);
    // 2.99 is 60 % of the former price: 2.99 / 0.6 = 4.983, shown with two decimals.
    EXPECT_EQ(window->formerPriceLabel->text(), "4.98") << "2.99 at 40 % off was 4.98";
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "the store does not know"));
}

TEST_F(PrivateOfferPricesTest, AProductTheStoreDoesNotKnowShowsAnErrorPriceAndTheWindowStillOpens) {
    const auto offer = FrontEnd::Instance()->DesignDB().GetById<PrivateOfferDesc>(kStarterOffer);
    ASSERT_NE(offer, nullptr);
    auto product = std::make_shared<ProductDesc>();
    product->id = 990001;
    product->name = "product_unknown_to_the_store";
    // The product's record exists and is found by its id; only this store id leads nowhere, so the
    // failure comes from the store lookup and not from a missing record.
    product->externalProductId = "not_in_the_store";
    FrontEnd::Instance()->DesignDB().Register(product);
    // A copy keeps every other field of a working offer, so the product is the only thing that can
    // change the prices.
    auto unknown = std::make_shared<PrivateOfferDesc>(*offer);
    unknown->id = 990002;
    unknown->productDescId = product->id;
    FrontEnd::Instance()->DesignDB().Register(unknown);
    testing::LogCapture log;
    PrivateOfferUi* window = Show(unknown->id);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown);
    EXPECT_EQ(window->actualPriceLabel->text(), "<ERROR>");
    EXPECT_EQ(window->formerPriceLabel->text(), "<ERROR>");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the store does not know the product of"));
}

}  // namespace
}  // namespace tolvan
