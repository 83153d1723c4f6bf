// RecordExtensionMethods' derived values of server records, looked up in the front end's design
// database.

#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "orders/records/CargoEntryDesc.h"
#include "support/LogCapture.h"
#include "support/RegisteredRecordsOnly.h"
#include "world/frontend/FrontEnd.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {
namespace {

using EM = RecordExtensionMethods;

class RecordExtensionMethodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (FrontEnd::Instance() == nullptr) {
            FrontEnd::Create(std::make_shared<VisualDB>());
        }
        // Offer 300 leads to product 400, while cargo record 200 doubles as the target of the
        // wrong class for offer 301.
        db().Register(MakeCargo());
        auto offer = std::make_shared<::tolvan::PrivateOfferDesc>();
        offer->id = 300;
        offer->productDescId = 400;
        offer->timeLimit = 30;
        db().Register(offer);
        auto product = std::make_shared<::tolvan::ProductDesc>();
        product->id = 400;
        db().Register(product);
        // An offer whose product id names a record of another class.
        auto strayOffer = std::make_shared<::tolvan::PrivateOfferDesc>();
        strayOffer->id = 301;
        strayOffer->productDescId = 200;
        strayOffer->timeLimit = 5;
        db().Register(strayOffer);
    }

    static DesignDB& db() { return FrontEnd::Instance()->DesignDB(); }

    static std::shared_ptr<CargoEntryDesc> MakeCargo() {
        auto cargo = std::make_shared<CargoEntryDesc>();
        cargo->id = 200;
        // Entry 0 holds one reward and entry 1 two, so picking the wrong entry shows up in the
        // result.
        cargo->entries = {CargoEntry{{DescAmount(50001, 10)}}, CargoEntry{{DescAmount(7, 1), DescAmount(8, 2)}}};
        return cargo;
    }

    static protocol::CargoEntryModule Crate(int descId, int index) {
        protocol::CargoEntryModule crate;
        crate.cargoEntryDescId = descId;
        crate.cargoEntryIndex = index;
        return crate;
    }

    static protocol::PrivateOfferModule Offer(int descId, std::int64_t startTime) {
        protocol::PrivateOfferModule offer;
        offer.descId = descId;
        offer.startTime = startTime;
        return offer;
    }

    // Both members are constructed before SetUp runs, so they are in place when the first record
    // is registered.
    testing::RegisteredRecordsOnly recordsOnly_;
    testing::LogCapture log_;
};

TEST_F(RecordExtensionMethodsTest, DurationInWholeSeconds) {
    // Milliseconds are cut to whole seconds, not rounded: 1999 gives 1 and 60500 gives 60.
    for (const auto& [ms, seconds] : {std::pair{1999, 1}, std::pair{0, 0}, std::pair{1000, 1}, std::pair{60500, 60}}) {
        protocol::ProductionSlotModule slot;
        slot.duration = ms;
        EXPECT_EQ(EM::DurationInSeconds(slot), seconds) << ms;
    }
}

TEST_F(RecordExtensionMethodsTest, CooldownDependsOnUnfinishedOrders) {
    OrderboardDesc desc;
    desc.resetCooldown = 60;
    desc.completeCooldown = 3600;
    const auto order = [](bool finished) {
        protocol::OrderboardSlotEntryModule entry;
        entry.finished = finished;
        return entry;
    };
    struct Case {
        const char* name;
        std::vector<protocol::OrderboardSlotEntryModule> orders;
        std::int32_t cooldown;
    };
    // One unfinished order anywhere selects resetCooldown, 60 s * 1000 = 60000 ms. Otherwise
    // completeCooldown applies, 3600 s giving 3600000 ms, and a board without orders counts as
    // complete.
    const Case cases[] = {
        {"no orders", {}, 3600000},
        {"all finished", {order(true), order(true)}, 3600000},
        {"one unfinished among finished", {order(true), order(false), order(true)}, 60000},
        {"only unfinished", {order(false)}, 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        protocol::OrderboardModule board;
        board.orders = c.orders;
        EXPECT_EQ(EM::GetCooldownMs(board, desc), c.cooldown);
    }

    desc.completeCooldown = 3000000;  // 34 days: too many ms for an int
    // 3000000 * 1000 is 3000000000, above the 32-bit maximum of 2147483647, so the result stops at
    // that maximum instead of wrapping to a negative cooldown.
    EXPECT_EQ(EM::GetCooldownMs(protocol::OrderboardModule{}, desc), std::numeric_limits<std::int32_t>::max());
}

TEST_F(RecordExtensionMethodsTest, InstantRewardsOfACrate) {
    EXPECT_EQ(EM::GetInstantRewards(Crate(200, 1)), (std::vector<DescAmount>{DescAmount(7, 1), DescAmount(8, 2)}));
    EXPECT_EQ(EM::GetInstantRewards(Crate(200, 0)), std::vector<DescAmount>{DescAmount(50001, 10)});
    EXPECT_TRUE(log_.Messages(engine::LogType::Error).empty());

    struct Case {
        int descId;
        int index;
        const char* error;
    };
    // Each bad crate yields an empty list and exactly one error. Record 200 has entries 0 and 1,
    // so index 2 is just past the end; id 300 exists but is an offer, and is reported like an
    // unknown id.
    const Case cases[] = {
        {999, 0, "Invalid cargoEntryDescId '999' in CargoEntryModule"},
        {300, 0, "Invalid cargoEntryDescId '300' in CargoEntryModule"},  // a record of another class
        {200, 2, "Invalid cargoEntryIndex '2' in CargoEntryModule"},
        {200, -1, "Invalid cargoEntryIndex '-1' in CargoEntryModule"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The check below compares the whole list of errors, so those of the previous case have to
        // go first.
        log_.Clear();
        EXPECT_TRUE(EM::GetInstantRewards(Crate(c.descId, c.index)).empty());
        EXPECT_EQ(log_.Messages(engine::LogType::Error), std::vector<std::string>{c.error});
    }
}

TEST_F(RecordExtensionMethodsTest, PrivateOfferEndTimeAndRecords) {
    // timeLimit is in minutes while the times are in ms: 1000000 + 30 * 60 * 1000 = 2800000.
    EXPECT_EQ(EM::EndTime(Offer(300, 1000000)), 2800000);
    ASSERT_NE(EM::PrivateOfferDesc(Offer(300, 0)), nullptr);
    EXPECT_EQ(EM::PrivateOfferDesc(Offer(300, 0))->id, 300);
    ASSERT_NE(EM::ProductDesc(Offer(300, 0)), nullptr);
    EXPECT_EQ(EM::ProductDesc(Offer(300, 0))->id, 400);
    // The product id of offer 301 finds a cargo record. The class mismatch gives null, and the
    // next check shows that it does so without an error.
    EXPECT_EQ(EM::ProductDesc(Offer(301, 0)), nullptr);
    EXPECT_TRUE(log_.Messages(engine::LogType::Error).empty());

    // An offer the design database does not know.
    EXPECT_EQ(EM::PrivateOfferDesc(Offer(12345, 0)), nullptr);
    EXPECT_EQ(EM::ProductDesc(Offer(12345, 0)), nullptr);
    // Without a record there is no time limit to add, so the end falls back to the start time.
    EXPECT_EQ(EM::EndTime(Offer(12345, 777)), 777);
    // The calls with id 12345 leave one message in all, not one per call.
    EXPECT_EQ(log_.Messages(engine::LogType::Error),
              std::vector<std::string>{"Invalid descId '12345' in PrivateOfferModule"});
}

// The start time comes from the server and may be anything a long holds (a huge value
// saturates on reading); the end is then the far end of the range, never a wrapped time.
TEST_F(RecordExtensionMethodsTest, PrivateOfferEndTimeSaturatesAtTheEndsOfTheRange) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    auto negative = std::make_shared<::tolvan::PrivateOfferDesc>();
    negative->id = 302;
    // A negative limit lets the sum run below the lower end of the range: -30 minutes is -1800000
    // ms.
    negative->timeLimit = -30;
    db().Register(negative);
    struct Case {
        int descId;
        std::int64_t start;
        std::int64_t end;
    };
    // Each end is tried from three starts: on the limit, exactly 1800000 ms away from it, and one
    // ms farther. The second lands on the limit and the third one ms short of it, so clamping that
    // begins too early would fail here.
    const Case cases[] = {
        {300, kMax, kMax},  {300, kMax - 1800000, kMax}, {300, kMax - 1800001, kMax - 1},
        {302, kMin, kMin},  {302, kMin + 1800000, kMin}, {302, kMin + 1800001, kMin + 1},
        {302, 0, -1800000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.descId << " from " << c.start);
        EXPECT_EQ(EM::EndTime(Offer(c.descId, c.start)), c.end);
    }
    EXPECT_TRUE(log_.Messages(engine::LogType::Error).empty());
}

}  // namespace
}  // namespace tolvan
