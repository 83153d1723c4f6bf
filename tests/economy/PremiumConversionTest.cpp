// The two ways a price becomes premium currency: a charge or an offer rounds every entry up
// (Wallet::GetValueInHardCurrency), a skip cost rounds the sum up once
// (Price::GetReplacementCost). One table pins both, with the cases where they differ.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "economy/records/Price.h"
#include "economy/Wallet.h"
#include "support/LogCapture.h"
#include "support/RegisteredRecordsOnly.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kUnknown = 881999;

// Goods worth a fixed premium amount per unit, three of each so a price can name each once.
struct Goods {
    float cost;
    int32_t firstId;
};
constexpr Goods Tenths4{0.4f, 881101};
constexpr Goods Halves{0.5f, 881201};
constexpr Goods Quarters{0.25f, 881301};
constexpr Goods Pairs{2.0f, 881401};
constexpr Goods Expensive{1000.0f, 881501};
constexpr Goods Broken{-3.0f, 881601};

class PremiumConversionTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        for (const Goods goods : {Tenths4, Halves, Quarters, Pairs, Expensive, Broken})
            for (int32_t i = 0; i < 3; ++i) {
                auto item = std::make_shared<ItemDesc>();
                item->id = goods.firstId + i;
                item->replacementCost = goods.cost;
                FrontEnd::Instance()->DesignDB().Register(item);
            }
    }
    testing::RegisteredRecordsOnly records;
};

TEST_F(PremiumConversionTest, EntryByEntryAgainstTheSumRoundedOnce) {
    struct Case {
        const char* what;
        std::vector<DescAmount> entries;
        int32_t charged;    // each entry rounded up
        int32_t skipCost;   // the sum rounded up once
    };
    const Case cases[] = {
        {"no entries", {}, 0, 0},
        {"three entries of 0.4", {{881101, 1}, {881102, 1}, {881103, 1}}, 3, 2},
        {"0.5 + 0.5", {{881201, 1}, {881202, 1}}, 2, 1},
        {"one entry of 0.25 x 3", {{881301, 3}}, 1, 1},
        {"three entries of 0.25 x 1", {{881301, 1}, {881302, 1}, {881303, 1}}, 3, 1},
        {"whole values agree", {{881401, 3}, {881402, 1}}, 8, 8},
        {"a negative amount is worth nothing", {{881401, -5}, {881201, 1}}, 1, 1},
        {"a negative replacement cost is worth nothing", {{881601, 4}, {881201, 1}}, 1, 1},
        {"a value beyond the int range stays at the top", {{881501, Max}}, Max, Max},
        {"two such values too", {{881501, Max}, {881502, Max}}, Max, Max},
    };
    for (const Case& c : cases) {
        const Price price = Price::CreatePrice(c.entries);
        EXPECT_EQ(Wallet::GetValueInHardCurrency(price), c.charged) << c.what;
        EXPECT_EQ(price.GetReplacementCost(), c.skipCost) << c.what;
    }
}

// The charge names a record it cannot convert; the skip cost passes over it silently. The
// rest of the price still counts in both.
TEST_F(PremiumConversionTest, AnEntryWithoutRecordCountsNothingAndOnlyTheChargeSaysSo) {
    const Price price = Price::CreatePrice({{kUnknown, 10}, {881201, 1}});
    testing::LogCapture log;
    EXPECT_EQ(price.GetReplacementCost(), 1);
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty());
    EXPECT_EQ(Wallet::GetValueInHardCurrency(price), 1);
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              std::vector<std::string>{"There is no ExchangeableDesc with  descId '881999'"});
}

}  // namespace
}  // namespace tolvan
