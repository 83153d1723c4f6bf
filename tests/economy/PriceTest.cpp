// A price is a small value: it copies its pairs, merges and scales them without wrapping,
// reads negative amounts as free, and converts into premium currency with the sum rounded
// once (the per-entry rule is the wallet's; both are pinned in PremiumConversionTest).

#include "economy/records/Price.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "core/Game.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/Wallet.h"
#include "support/RegisteredRecordsOnly.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

constexpr int32_t kCoins = 50001;
constexpr int32_t kBread = 881001;
constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

// Returns a copy, so the entries stay valid after a temporary price is gone.
std::vector<DescAmount> Entries(const Price& price) { return price.entries; }

TEST(PriceTest, FactoriesCopyThePairsTheyAreGiven) {
    std::vector<DescAmount> pairs{{kCoins, 10}, {kBread, 2}};
    const Price price = Price::CreatePrice(pairs);
    // Changes the source after the price is made; a price that only referred to the vector would
    // now read 99.
    pairs[0].amount = 99;
    EXPECT_EQ(Entries(price), (std::vector<DescAmount>{{kCoins, 10}, {kBread, 2}}));

    Price clone = price.Clone();
    clone.entries[1].amount = 5;
    EXPECT_EQ(price.GetAmount(kBread), 2) << "a clone owns its entries";

    CurrencyDesc coins;
    // The overload that takes a record uses only its id here, so the record needs no registration.
    coins.id = kCoins;
    EXPECT_EQ(Entries(Price::CreatePrice(coins, 7)), (std::vector<DescAmount>{{kCoins, 7}}));
}

TEST(PriceTest, GetAmountReadsTheFirstEntryOfTheDescAndZeroOtherwise) {
    const Price price = Price::CreatePrice({{kCoins, 10}, {kBread, 2}});
    EXPECT_EQ(price.GetAmount(kCoins), 10);
    EXPECT_EQ(price.GetAmount(kBread), 2);
    // An absent desc and an entry of amount 0 both read as 0; only the entries themselves tell
    // them apart.
    EXPECT_EQ(price.GetAmount(50002), 0);
}

TEST(PriceTest, OnlyAPositiveAmountCostsSomething) {
    struct Case {
        const char* what;
        std::vector<DescAmount> entries;
        bool empty;
    };
    // Being empty depends on the amounts, not on the number of entries. In the last case the zero
    // comes first, so the search must go on past it to find the 1.
    const Case cases[] = {
        {"no entries", {}, true},
        {"every amount 0", {{kCoins, 0}, {kBread, 0}}, true},
        {"negative amounts", {{kCoins, -5}}, true},
        {"one positive amount", {{kCoins, 0}, {kBread, 1}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Price::CreatePrice(c.entries).IsEmpty(), c.empty) << c.what;

    Price cleared = Price::CreatePrice(kCoins, 10);
    cleared.Clear();
    EXPECT_TRUE(cleared.IsEmpty());
    EXPECT_EQ(cleared.GetAmount(kCoins), 0);
    // Clearing removes the entries as well, so nothing stands between the brackets.
    EXPECT_EQ(cleared.ToString(), "[Price] ()");
}

TEST(PriceTest, AddSumsByDescKeepingThisPricesOrderThenTheOthers) {
    Price price = Price::CreatePrice(kCoins, 5);
    // The coins are in both prices and become 5 + 10 = 15 in their old place; the bread is new and
    // goes to the end.
    price.Add(Price::CreatePrice({{kCoins, 10}, {kBread, 2}}));
    EXPECT_EQ(Entries(price), (std::vector<DescAmount>{{kCoins, 15}, {kBread, 2}}));

    Price empty = Price::CreateEmpty();
    empty.Add(Price::CreateEmpty());
    EXPECT_TRUE(empty.entries.empty());

    // The substitution popup's way to make the bars show the premium currency too.
    Price shown = price.Clone();
    // An entry of 0 is appended like any other. Dropping zero amounts while adding would lose the
    // extra currency, though it adds nothing to the cost.
    shown.Add(Price::CreatePrice(Wallet::HardCurrencyDescId, 0));
    EXPECT_EQ(Entries(shown), (std::vector<DescAmount>{{kCoins, 15}, {kBread, 2}, {Wallet::HardCurrencyDescId, 0}}));
}

// A sum or a product beyond the int range stops at its end: a wrapped amount would turn a
// huge cost into a negative one, which reads as free.
TEST(PriceTest, SumsAndProductsStayWithinTheIntRange) {
    struct Case {
        const char* what;
        int32_t amount;
        int32_t factor;
        int32_t product;
    };
    // Max / 2 + 1 doubled is 2147483648, one past the top; Min / 2 - 1 doubled is two past the
    // bottom. Min times -1 is also 2147483648, because the negative range reaches one further than
    // the positive one.
    const Case products[] = {
        {"an ordinary product", 12, 3, 36},
        {"past the top", Max / 2 + 1, 2, Max},
        {"past the bottom", Min / 2 - 1, 2, Min},
        {"a negative factor past the top", Min, -1, Max},
        {"times 0", Max, 0, 0},
    };
    for (const Case& c : products) {
        Price price = Price::CreatePrice(kCoins, c.amount);
        price.Multiply(c.factor);
        EXPECT_EQ(price.GetAmount(kCoins), c.product) << c.what;
    }

    // Adding has the same limits as multiplying: Max - 1 + 10 would be 9 past the top, and Min + 1
    // - 10 below would be 9 past the bottom.
    Price sum = Price::CreatePrice(kCoins, Max - 1);
    sum.Add(Price::CreatePrice(kCoins, 10));
    EXPECT_EQ(sum.GetAmount(kCoins), Max);
    Price low = Price::CreatePrice(kCoins, Min + 1);
    low.Add(Price::CreatePrice(kCoins, -10));
    EXPECT_EQ(low.GetAmount(kCoins), Min);
}

TEST(PriceTest, ToStringSeparatesEntriesWithACommaAndEndsWithTheBracket) {
    EXPECT_EQ(Price::CreatePrice({{kCoins, 10}, {kBread, 2}}).ToString(),
              "[Price] (descId=50001 amount=10,descId=881001 amount=2)");
}

TEST(PriceTest, ThePremiumCurrencyMarksAHardCurrencyPrice) {
    // The entry's presence decides, not its amount or position: here it comes second and is 0.
    EXPECT_TRUE(Price::CreatePrice({{kCoins, 1}, {Wallet::HardCurrencyDescId, 0}}).IsHardCurrencyPrice());
    EXPECT_FALSE(Price::CreatePrice(kCoins, 1).IsHardCurrencyPrice());
}

// What is still missing is counted against the wallet for currencies.
class PriceOwnedTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        // The id has to resolve to a currency record for the wallet's balance to count as what is
        // owned.
        auto coins = std::make_shared<CurrencyDesc>();
        coins->id = kCoins;
        FrontEnd::Instance()->DesignDB().Register(coins);
    }
    // The wallet belongs to the whole process; a fresh one keeps this test's balance out of the
    // next.
    void TearDown() override { Game::Wallet() = Wallet(); }

    testing::RegisteredRecordsOnly records;
};

TEST_F(PriceOwnedTest, TheDeltaFromOwnedKeepsCoveredEntriesAtZero) {
    struct Case {
        int32_t owned;
        int32_t missing;
    };
    // Owning 30 of 100 leaves 70 missing. Owning 150 would give -50, which is held at 0, and the
    // entry remains in the price instead of being removed.
    for (const Case c : {Case{150, 0}, Case{100, 0}, Case{30, 70}, Case{0, 100}}) {
        // Replaces the balance instead of adding to it, so each round owns exactly the amount of
        // its case.
        Game::Wallet().SetWalletData({{kCoins, c.owned}});
        EXPECT_EQ(Entries(Price::GetDeltaPriceFromOwned(Price::CreatePrice(kCoins, 100))),
                  (std::vector<DescAmount>{{kCoins, c.missing}}))
            << "owning " << c.owned;
    }
    Game::Wallet().SetWalletData({{kCoins, Max}});
    // Min - Max is -4294967295, which in 32 bits would wrap round to 1 and report a coin as
    // missing.
    EXPECT_EQ(Price::GetDeltaPriceFromOwned(Price::CreatePrice(kCoins, Min)).GetAmount(kCoins), 0)
        << "a negative entry against a huge balance is covered, not wrapped";
}

}  // namespace
}  // namespace tolvan
