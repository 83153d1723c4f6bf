// What the player owns of a desc, and whether a price is affordable: currency from the
// wallet, items from storage, energy from the energy model, nothing of anything else.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "buildings/records/BuildingDesc.h"
#include "core/Game.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/Energy.h"
#include "economy/records/EnergyDesc.h"
#include "economy/records/Price.h"
#include "economy/Wallet.h"
#include "production/Storage.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"

namespace tolvan {
namespace {

// The ids cover the ways to own nothing: kHard and kCorn have a record but no stock, kBarn is of a
// kind that is never owned, and kUnknown has no record at all. The amounts noted here are the ones
// SetUp writes.
constexpr int32_t kSoft = 50001;    // currency, 100 in the wallet
constexpr int32_t kHard = 50002;    // currency, not in the wallet
constexpr int32_t kWheat = 1001;    // item, 5 in storage
constexpr int32_t kCorn = 1002;     // item, not in storage
constexpr int32_t kEnergy = 60001;  // energy, 20
constexpr int32_t kBarn = 2001;     // building
constexpr int32_t kUnknown = 999;   // no record

// Without a front end, as before any suite creates one or after one has reset it.
TEST(GameOwnershipWithoutFrontEnd, OwnsNothingAndSaysWhy) {
    tolvan::testing::LogCapture log;
    // The wallet really holds 100, so the 0 below comes from the missing front end and not from an
    // empty wallet.
    Game::Wallet().SetWalletData({{kSoft, 100}});
    EXPECT_EQ(Game::GetOwnedAmount(kSoft), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "before the front end exists"));
}

// Builds a record with nothing but its id filled in. Here the type of the record matters, since it
// decides which model is asked for the amount.
template <typename T>
std::shared_ptr<T> MakeDesc(int32_t id) {
    auto desc = std::make_shared<T>();
    desc->id = id;
    return desc;
}

class GameOwnershipTest : public ::testing::Test {
protected:
    // Runs once per suite. The two parameterized suites inherit it together with the teardown, so
    // each creates its own front end and registers the records anew.
    static void SetUpTestSuite() {
        DesignDB& db = FrontEnd::Create(std::make_shared<VisualDB>()).DesignDB();
        db.Register(MakeDesc<CurrencyDesc>(kSoft));
        db.Register(MakeDesc<CurrencyDesc>(kHard));
        db.Register(MakeDesc<ItemDesc>(kWheat));
        db.Register(MakeDesc<ItemDesc>(kCorn));
        db.Register(MakeDesc<EnergyDesc>(kEnergy));
        db.Register(MakeDesc<BuildingDesc>(kBarn));
    }
    // The front end and its records live beyond a single test, so they are cleared once the
    // suite's last test has run.
    static void TearDownTestSuite() { tolvan::testing::TestIsolation::ResetProcessState(); }

    // The models are reached through static calls and shared by the tests, and
    // FollowsTheModelsWhenTheyChange alters them. Writing the amounts before each test keeps the
    // cases independent of their order.
    void SetUp() override {
        Game::Wallet().SetWalletData({{kSoft, 100}});
        // Only wheat is put in. kCorn is left out on purpose, to have an item that is registered
        // but has no stock.
        Game::Items().Update({{kWheat, 5}}, 50, 0);
        Game::Energy().CurrentEnergy = 20;
    }
};

struct OwnedCase {
    const char* name;
    int32_t descId;
    int32_t expected;
};

class GetOwnedAmountTest : public GameOwnershipTest, public ::testing::WithParamInterface<OwnedCase> {};

// Each row goes through the same call, so the kind of the record behind the id must pick the
// source: 100 from the wallet, 5 from storage, 20 from the energy model. Ids without a record,
// including the negative one, give 0 and not a failure.
TEST_P(GetOwnedAmountTest, ReadsTheModelOfTheDescKind) {
    EXPECT_EQ(Game::GetOwnedAmount(GetParam().descId), GetParam().expected);
}

// The lambda turns the case name into part of the test name, so names must be unique and made of
// letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, GetOwnedAmountTest,
                         ::testing::Values(OwnedCase{"CurrencyInWallet", kSoft, 100},
                                           OwnedCase{"CurrencyNotInWallet", kHard, 0},
                                           OwnedCase{"ItemInStorage", kWheat, 5},
                                           OwnedCase{"ItemNotInStorage", kCorn, 0}, OwnedCase{"Energy", kEnergy, 20},
                                           OwnedCase{"BuildingIsNeverOwned", kBarn, 0},
                                           OwnedCase{"UnknownDesc", kUnknown, 0}, OwnedCase{"InvalidDescId", -5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AffordCase {
    const char* name;
    std::vector<DescAmount> entries;
    bool affordable;
    // What is left of the price once owned amounts are taken off, entry by entry; covered entries
    // disappear. With 20 energy, 100 soft currency and 5 wheat, a price of 25, 150 and 2 leaves 5
    // and 50. It is empty exactly in the rows that are affordable.
    std::vector<DescAmount> missing;  // SubtractAffordedPrice
};

class PriceTest : public GameOwnershipTest, public ::testing::WithParamInterface<AffordCase> {};

TEST_P(PriceTest, CanAffordAndMissingPart) {
    const Price price = Price::CreatePrice(GetParam().entries);
    EXPECT_EQ(Game::CanAfford(price), GetParam().affordable);

    const Price missing = Game::SubtractAffordedPrice(price);
    // Compares the lists element by element, so the order of the entries counts as well as the
    // amounts.
    EXPECT_EQ(missing.entries, GetParam().missing);
    // The target price is left as it was.
    EXPECT_EQ(price.entries, GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PriceTest,
    ::testing::Values(AffordCase{"EmptyPrice", {}, true, {}},
                      AffordCase{"ExactlyOwned", {{kSoft, 100}, {kWheat, 5}, {kEnergy, 20}}, true, {}},
                      AffordCase{"OneShortCurrency", {{kSoft, 101}}, false, {{kSoft, 1}}},
                      // The second entry fails; the later ones do not change the answer.
                      AffordCase{"SecondEntryNotOwned", {{kSoft, 10}, {kCorn, 1}, {kWheat, 1}}, false, {{kCorn, 1}}},
                      // Owning far more of one entry never lowers what is missing of another.
                      AffordCase{"ExcessDoesNotCoverOther", {{kSoft, 10}, {kWheat, 8}}, false, {{kWheat, 3}}},
                      AffordCase{"UnknownDescListsFullAmount", {{kUnknown, 4}}, false, {{kUnknown, 4}}},
                      AffordCase{"BuildingListsFullAmount", {{kBarn, 1}}, false, {{kBarn, 1}}},
                      AffordCase{"MissingKeepsEntryOrder",
                                 {{kEnergy, 25}, {kSoft, 150}, {kWheat, 2}},
                                 false,
                                 {{kEnergy, 5}, {kSoft, 50}}},
                      AffordCase{"ZeroAmountOfUnknownIsAffordable", {{kUnknown, 0}}, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The shorter overloads, for a DescAmount and for an id with an amount, must draw the line in the
// same place as a full price: owning exactly the amount is enough, one more is not.
TEST_F(GameOwnershipTest, SingleEntryForms) {
    EXPECT_TRUE(Game::CanAfford(DescAmount(kWheat, 5)));
    EXPECT_FALSE(Game::CanAfford(DescAmount(kWheat, 6)));
    EXPECT_TRUE(Game::CanAfford(kEnergy, 20));
    EXPECT_FALSE(Game::CanAfford(kEnergy, 21));
    EXPECT_FALSE(Game::CanAfford(kUnknown, 1));
}

TEST_F(GameOwnershipTest, FollowsTheModelsWhenTheyChange) {
    // kHard has no wallet entry at first and energy stands at 20, so reading 7 and 3 shows that
    // amounts are looked up at the time of the call and not remembered.
    Game::Wallet().UpdateCurrency({kHard, 7});
    Game::Energy().CurrentEnergy = 3;
    EXPECT_EQ(Game::GetOwnedAmount(kHard), 7);
    EXPECT_EQ(Game::GetOwnedAmount(kEnergy), 3);
}

}  // namespace
}  // namespace tolvan
