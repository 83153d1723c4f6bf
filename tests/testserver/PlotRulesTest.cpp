// The test server's plots and construction sites: a seed is planted on the player's own
// empty plot once paid, grows on the server clock into its ripe step, and is harvested into
// storage while it has room; fertilizing the own plot is refused; a site completes only
// once its build time is over and then stands as its building, and one that asks for goods
// only once they are delivered or bought.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "protocol/AllModules.h"
#include "testserver/SessionTest.h"
#include "testserver/game/GameSession.h"

namespace tolvan::testserver {
namespace {

// The scenario's plot and construction site, its eleventh and twelfth buildings.
constexpr std::int32_t kPlot = 3200013;
constexpr std::int32_t kSite = 3200014;
// A crop runs through steps with their own ids. A plant request names the growing step, and the
// plot later holds the ripe one; asking to plant the ripe step is one of the refused cases below.
constexpr std::int32_t kWheatGrowing = 120001;  // 12 s, 2 coins
constexpr std::int32_t kWheatRipe = 120002;     // 2 to 3 wheat
constexpr std::int32_t kWheat = 20001;
constexpr std::int32_t kCoins = 50001;
constexpr std::int32_t kScarecrow = 230085;    // 45 s to build

class PlotRulesTest : public SessionTest {
protected:
    PlotRulesTest() : SessionTest(false) {}

    // Gives the newest plot update still in sent, or null if none was recorded since the last
    // clear. It does not look at which plot the update is for, which is enough while the tests use
    // one plot. The pointer refers to a message in sent, so do not keep it across sent.clear().
    const protocol::FarmPlotUpdateResponseModule* LastUpdate() const {
        const auto updates = Sent<protocol::FarmPlotUpdateResponseModule>();
        return updates.empty() ? nullptr : updates.back();
    }
    // The clock must move before Update runs, because Update is what lets the session notice a
    // crop that ripened without any request. With the two swapped, the ripe step would not be seen
    // until a later call.
    void Advance(std::int64_t ms) {
        world.Clock().Advance(ms);
        session.Update();
    }
    void Plant(std::int32_t crop, bool substitute = false) {
        session.Handle(protocol::PlantRequestModule(kPlot, crop, substitute));
    }
};

TEST_F(PlotRulesTest, ASeedGrowsOnTheServerClockAndIsHarvestedIntoStorage) {
    // Coins and wheat are read first and compared as differences, so the test does not depend on
    // what the scenario gives the player.
    const auto coins = session.Player().Balance(kCoins);
    const int wheat = session.Player().Storage[kWheat];
    Plant(kWheatGrowing);
    ASSERT_NE(LastUpdate(), nullptr);
    EXPECT_EQ(LastUpdate()->stateDescId, kWheatGrowing);
    EXPECT_EQ(LastUpdate()->startTime, kSessionClockStart);
    EXPECT_EQ(session.Player().Balance(kCoins), coins - 2);
    // This holds whether the early harvest is answered with a fresh update or not at all, since
    // LastUpdate then still finds the one from planting.
    session.Handle(protocol::InteractionRequestModule(kPlot, -1));
    EXPECT_EQ(LastUpdate()->stateDescId, kWheatGrowing) << "nothing is ripe yet";
    // 11,999 ms is one short of the 12 s, and the next single millisecond reaches 12,000 exactly.
    // The pair pins the boundary: a crop is ripe when the elapsed time equals its duration, not
    // one tick later.
    Advance(11'999);
    EXPECT_EQ(LastUpdate()->stateDescId, kWheatGrowing);
    Advance(1);
    EXPECT_EQ(LastUpdate()->stateDescId, kWheatRipe);
    session.Handle(protocol::InteractionRequestModule(kPlot, -1));
    // -1 is the step of an empty plot.
    EXPECT_EQ(LastUpdate()->stateDescId, -1);
    const int gained = session.Player().Storage[kWheat] - wheat;
    // The yield may be 2 or 3, so the test checks a range instead of one value.
    EXPECT_GE(gained, 2);
    EXPECT_LE(gained, 3);
}

TEST_F(PlotRulesTest, RefusedRequestsLeaveThePlotAndSendItsTrueState) {
    // Each row changes one thing that must cause the refusal: 500 coins rule out the price in the
    // first, 1 coin falls short of the seed's 2 in the second. The coins value is also the
    // expected balance afterwards, and crop is unused when ripeFirst is set.
    const struct {
        const char* what;
        std::int64_t coins;
        int storageCapacity;
        bool ripeFirst;
        std::int32_t crop;
        std::int32_t expectedStep;
    } cases[] = {
        {"a crop the plot does not offer", 500, 50, false, kWheatRipe, -1},
        {"an unaffordable seed without substitution", 1, 50, false, kWheatGrowing, -1},
        {"a harvest with a full storage", 500, 15, true, 0, kWheatRipe},
    };
    for (const auto& c : cases) {
        // Plots, wallet and capacity are all set again for each row, so nothing carries over from
        // the row before.
        session.Player().Plots.clear();
        session.Player().Wallet[kCoins] = c.coins;
        session.Player().StorageCapacity = c.storageCapacity;
        if (c.ripeFirst) {
            // The ripe plot is written straight into the player's state, which avoids paying for a
            // seed and moving the clock.
            session.Player().Plots[kPlot] = PlotState{kWheatRipe, session.Now(), -1};
            // Clearing right before the request makes the null check below meaningful: an update
            // found afterwards can only be the answer to the refused request.
            sent.clear();
            session.Handle(protocol::InteractionRequestModule(kPlot, -1));
        } else {
            sent.clear();
            Plant(c.crop);
        }
        ASSERT_NE(LastUpdate(), nullptr) << c.what;
        EXPECT_EQ(LastUpdate()->stateDescId, c.expectedStep) << c.what;
        EXPECT_EQ(session.Player().Wallet[kCoins], c.coins) << c.what;
    }
}

TEST_F(PlotRulesTest, TheOwnPlotIsNotFertilized) {
    // Planting first rules out an empty plot as the reason for the refusal, and it also gives
    // LastUpdate a message to return.
    Plant(kWheatGrowing);
    session.Handle(protocol::FertilizePlotRequestModule(kPlot));
    EXPECT_EQ(LastUpdate()->fertilizedBy, -1);
    EXPECT_NE(LastLine().find("the player's own plot"), std::string::npos) << LastLine();
}

TEST_F(PlotRulesTest, ASiteCompletesOnlyOnceItsBuildTimeIsOverAndThenStandsAsItsBuilding) {
    // No time has passed yet, so this request must not finish the site. Since sent is not cleared,
    // the later count of one covers both requests.
    session.Handle(protocol::InteractionRequestModule(kSite, -1));
    EXPECT_TRUE(Sent<protocol::ConstructionSiteFinishedResponseModule>().empty());
    Advance(45'000);
    session.Handle(protocol::InteractionRequestModule(kSite, -1));
    ASSERT_EQ(Sent<protocol::ConstructionSiteFinishedResponseModule>().size(), 1u);
    ASSERT_EQ(Sent<protocol::ObjectRemoveModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::ObjectRemoveModule>().front()->objId, kSite);
    // Other decoration spawns may already be in sent, so the test looks at the newest one.
    const auto built = Sent<protocol::DecorationBuildingSpawnModule>();
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(built.back()->descId, kScarecrow);
    EXPECT_EQ(session.Scene().Find(kSite), nullptr);
}

}  // namespace
}  // namespace tolvan::testserver

namespace tolvan::testserver {
namespace {

// The scarecrow as a building that asks 2 wheat once its 45 s are over.
class SiteDeliveryRulesTest : public PlotRulesTest {
protected:
    // The base set-up must run first, as the record is read from the world it prepares. The json
    // is copied by value, so the edit leaves the loaded record alone; the bundle added afterwards
    // supplies the changed one, and the tests rely on that later record being the one found.
    void SetUp() override {
        PlotRulesTest::SetUp();
        nlohmann::json record = *world.Records().Find(kScarecrow);
        // The nested braces build an object whose entries key holds an array with one object, here
        // descId 20001 with amount 2.
        record["scalingProps"][0]["buildResources"] = {{"entries", {{{"descId", kWheat}, {"amount", 2}}}}};
        world.Records().AddBundle({{"name", "test"}, {"assets", {{"scarecrow", record}}}});
    }
    // Looks at everything recorded in sent. The test below never clears it, so a finish caused by
    // any earlier request would still show at the next check.
    bool Finished() const { return !Sent<protocol::ConstructionSiteFinishedResponseModule>().empty(); }
    // Compares addresses, so it finds this very message and not an equal one. A module that is not
    // there gives sent.size(), which is never less than another index, so a missing finish fails
    // the order check.
    std::size_t IndexOf(const protocol::IModule* module) const {
        for (std::size_t index = 0; index < sent.size(); ++index)
            if (sent[index].get() == module) return index;
        return sent.size();
    }
};

TEST_F(SiteDeliveryRulesTest, ASiteThatAsksForGoodsCompletesOnlyWhenTheyAreDeliveredOrTheMissingPartIsBought) {
    // One wheat of the two asked for and no gems: neither delivery nor purchase can succeed yet.
    session.Player().Storage[kWheat] = 1;
    session.Player().Wallet[50002] = 0;
    Advance(45'000);
    session.Handle(protocol::InteractionRequestModule(kSite, -1));
    EXPECT_FALSE(Finished()) << "a plain completion skips no goods";
    // For a site, this request is the one that delivers the goods.
    session.Handle(protocol::BuildingRepairRequestModule(kSite));
    EXPECT_FALSE(Finished()) << "one wheat short";
    session.Handle(protocol::ConstructionSiteSkipRequestModule(kSite, false));
    EXPECT_FALSE(Finished()) << "no gems for the missing wheat";
    // A delivery that falls short takes nothing, not even the part the player has.
    EXPECT_EQ(session.Player().Storage[kWheat], 1);

    // Delivery takes the 2 asked for and leaves 1 of 3. The gems are still at 0, so the goods
    // alone finish the site.
    session.Player().Storage[kWheat] = 3;
    session.Handle(protocol::BuildingRepairRequestModule(kSite));
    ASSERT_TRUE(Finished());
    EXPECT_EQ(session.Player().Storage[kWheat], 1);
    const auto finished = Sent<protocol::ConstructionSiteFinishedResponseModule>();
    const auto removed = Sent<protocol::ObjectRemoveModule>();
    ASSERT_EQ(removed.size(), 1u);
    // The finish reaches the site before the site goes.
    EXPECT_LT(IndexOf(finished.front()), IndexOf(removed.front()));
}

}  // namespace
}  // namespace tolvan::testserver
