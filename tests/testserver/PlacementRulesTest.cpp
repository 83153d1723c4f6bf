// The test server's placement rules: its own grid of the farm decides. A building goes on
// free tiles of a placeable area within its limit; a move of the own building goes where
// its new footprint is free or is sent back; a stashed building leaves the farm and the
// next placement of its kind takes it from the stash.

#include <gtest/gtest.h>

#include <string>

#include "protocol/AllModules.h"
#include "testserver/SessionTest.h"
#include "testserver/scenario/NewPlayerScenario.h"

namespace tolvan::testserver {
namespace {

constexpr std::int32_t kBench = 230080;  // 2 x 1 tiles, up to 5 at level 1
constexpr std::int32_t kFirstPlaced = 3900001;

class PlacementRulesTest : public SessionTest {
protected:
    PlacementRulesTest() : SessionTest(true) {}

    void Place(int x, int y, std::int32_t descId = kBench) {
        session.Handle(protocol::PlaceBuildingRequestModule(descId, false, protocol::Vector2IntModule(x, y), 1));
    }
};

TEST_F(PlacementRulesTest, AFreeSpotOfAFieldTakesTheBuildingAndTheClientHearsOfIt) {
    sent.clear();
    Place(-40, 20);  // the west field's corner
    const auto spawns = Sent<protocol::DecorationBuildingSpawnModule>();
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0]->objId, kFirstPlaced);
    EXPECT_EQ(spawns[0]->ownerId, 1001);
    EXPECT_NEAR(spawns[0]->position->x, -40 * 0.7f + 0.7f + 0.01f, 1e-4f);
    EXPECT_NEAR(spawns[0]->position->z, 20 * 0.7f + 0.35f + 0.01f, 1e-4f);
    EXPECT_EQ(Sent<protocol::BuildingPlacedResponseModule>().size(), 1u);
    EXPECT_NE(LastLine().find("placed at tile (-40, 20)"), std::string::npos) << LastLine();
}

TEST_F(PlacementRulesTest, ThePriceIsTheScalingRowOfTheOwnedCountAsTheClientShowsIt) {
    const std::int64_t before = session.Player().Balance(50001);
    sent.clear();
    Place(-40, 20);
    EXPECT_EQ(session.Player().Balance(50001), before - 20) << "the bench's first row asks 20 coins";
    const auto wallet = Sent<protocol::CurrencyUpdateResponseModule>();
    ASSERT_EQ(wallet.size(), 1u);
    EXPECT_EQ(wallet[0]->currency->amount, before - 20);
}

TEST_F(PlacementRulesTest, OccupiedTilesTheOpenFarmAndTheLimitAreRefused) {
    Place(-40, 20);
    struct Case {
        int x, y;
        const char* why;
    };
    const Case cases[] = {{-39, 20, "occupied by object 3900001"},
                          {0, 0, "outside the placeable areas"},
                          {-34, 28, "outside the placeable areas"},   // above the fields
                          {-25, 20, "outside the placeable areas"}};  // half beyond the east one
    for (const Case& c : cases) {
        sent.clear();
        Place(c.x, c.y);
        EXPECT_TRUE(Sent<protocol::DecorationBuildingSpawnModule>().empty()) << c.x << "," << c.y;
        EXPECT_NE(LastLine().find(c.why), std::string::npos) << LastLine();
    }
    // Across the seam of the two fields: they make one ground.
    sent.clear();
    Place(-33, 21);
    EXPECT_EQ(Sent<protocol::DecorationBuildingSpawnModule>().size(), 1u) << LastLine();
    for (int i = 1; i < 4; ++i) Place(-40, 20 + 2 * i);
    sent.clear();
    Place(-36, 20);
    EXPECT_TRUE(Sent<protocol::DecorationBuildingSpawnModule>().empty());
    EXPECT_NE(LastLine().find("the limit of 5 is reached"), std::string::npos) << LastLine();
}

TEST_F(PlacementRulesTest, AMoveGoesWhereItsFootprintIsFreeOrTheBuildingIsSentBack) {
    Place(-40, 20);
    Place(-40, 22);
    sent.clear();
    // Onto its own tiles and one further: its own footprint does not stand in the way.
    session.Handle(protocol::MoveBuildingRequestModule(kFirstPlaced, protocol::Vector2IntModule(-39, 20), 1));
    EXPECT_NE(LastLine().find("moved to tile (-39, 20)"), std::string::npos) << LastLine();
    EXPECT_TRUE(sent.empty());
    session.Handle(protocol::MoveBuildingRequestModule(kFirstPlaced, protocol::Vector2IntModule(-40, 22), 1));
    EXPECT_NE(LastLine().find("occupied by object 3900002"), std::string::npos) << LastLine();
    ASSERT_EQ(Sent<protocol::ObjectRemoveModule>().size(), 1u);
    const auto back = Sent<protocol::DecorationBuildingSpawnModule>();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(back[0]->position->x, -39 * 0.7f + 0.7f + 0.01f, 1e-4f);
    // The scenario's bench stands outside every field; a move into a field is fine, one of
    // a building that is no building is refused.
    session.Handle(protocol::MoveBuildingRequestModule(NewPlayerScenario::kFarmerObjectId, protocol::Vector2IntModule(-38, 24), 1));
    EXPECT_NE(LastLine().find("no such building"), std::string::npos) << LastLine();
}

TEST_F(PlacementRulesTest, AStashedBuildingLeavesTheFarmAndComesBackFromTheStash) {
    Place(-40, 20);
    sent.clear();
    session.Handle(protocol::StashBuildingRequestModule(kFirstPlaced));
    ASSERT_EQ(Sent<protocol::ObjectRemoveModule>().size(), 1u);
    ASSERT_EQ(Sent<protocol::BuildingStashResponseModule>().size(), 1u);
    ASSERT_EQ(Sent<protocol::BuildingStashResponseModule>()[0]->stash.size(), 1u);
    EXPECT_EQ(Sent<protocol::BuildingStashResponseModule>()[0]->stash[0].amount, 1);
    sent.clear();
    Place(-40, 20);
    ASSERT_EQ(Sent<protocol::BuildingStashResponseModule>().size(), 1u);
    EXPECT_TRUE(Sent<protocol::BuildingStashResponseModule>()[0]->stash.empty());
    EXPECT_EQ(Sent<protocol::DecorationBuildingSpawnModule>().size(), 1u);
}

}  // namespace
}  // namespace tolvan::testserver
