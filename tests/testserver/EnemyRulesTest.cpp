// The meadow's wasp on the test server: travelling to the zone spawns it beside the farmer;
// it turns aggressive once the farmer comes within its aggro distance (4), chases the farmer
// at its run speed and aims anew each second, and calms down and goes home once the farmer
// is further away than its chase distance (6), or once it has stung the farmer, after which it
// rests a while. A sting the client reports is answered only for an enemy of the scene.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/AllModules.h"
#include "testserver/game/Enemies.h"
#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

using ::testing::HasSubstr;
using Status = protocol::EnemyStatusChangeResponseModule::EnemyStatus;

constexpr std::int32_t kMeadowGroup = 210020;
constexpr std::int32_t kWaspDesc = 270001;
constexpr std::int32_t kWasp = 3400001;
constexpr std::int32_t kFarmer = 1;

protocol::Vector3fModule V3(float x, float z) { return protocol::Vector3fModule(x, 0.0f, z); }

class EnemyRulesTest : public SessionTest {
protected:
    EnemyRulesTest() : SessionTest(false) {
        protocol::LoadSceneRequestModule travel;
        travel.sceneGroupId = kMeadowGroup;
        session.Handle(travel);
    }

    // The farmer walks from where it stands to (x, z) and arrives there.
    void WalkFarmerTo(float x, float z) {
        const Point at = session.Scene().Find(kFarmer)->walk.PositionAt(session.Now());
        session.Handle(protocol::MovementRequestModule(kFarmer, protocol::PathModule({V3(at.x, at.z), V3(x, z)})));
        world.Clock().Advance(session.Scene().Find(kFarmer)->walk.DurationMs());
    }
    std::vector<Status> Moods() const {
        std::vector<Status> moods;
        for (const auto* change : Sent<protocol::EnemyStatusChangeResponseModule>())
            if (change->objId == kWasp) moods.push_back(change->newStatus);
        return moods;
    }
    std::vector<const protocol::RunPathActivityModule*> WaspWalks() const {
        std::vector<const protocol::RunPathActivityModule*> walks;
        for (const auto* walk : Sent<protocol::RunPathActivityModule>())
            if (walk->objId == kWasp) walks.push_back(walk);
        return walks;
    }
};

TEST_F(EnemyRulesTest, TheZoneSpawnsTheWaspBesideTheFarmerAsAnAdventureOfNobodys) {
    const auto spawns = Sent<protocol::EnemySpawnModule>();
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0]->objId, kWasp);
    EXPECT_EQ(spawns[0]->descId, kWaspDesc);
    EXPECT_FLOAT_EQ(spawns[0]->position->x, 5.0f);
    EXPECT_FLOAT_EQ(spawns[0]->position->z, 6.0f);
    EXPECT_EQ(Sent<protocol::AdventureSpawnModule>().size(), 1u);
    EXPECT_TRUE(Sent<protocol::FarmSpawnModule>().empty());
    EXPECT_EQ(Sent<protocol::FarmerSpawnModule>().size(), 1u);
    EXPECT_FALSE(session.TheEnemies().IsAggressive(kWasp));
}

TEST_F(EnemyRulesTest, ItChasesAFarmerWithinReachAndCalmsDownOnceTheFarmerGotAway) {
    sent.clear();
    // 4.5 from the wasp's home: not yet within its aggro distance.
    WalkFarmerTo(0.5f, 4.0f);
    session.Update();
    EXPECT_TRUE(Moods().empty());

    WalkFarmerTo(3.0f, 4.5f);
    session.Update();
    ASSERT_EQ(Moods(), std::vector<Status>{Status::AGGRO});
    EXPECT_THAT(LastLine(), HasSubstr("enemy 3400001 turns aggressive"));
    auto walks = WaspWalks();
    ASSERT_FALSE(walks.empty());
    // At its run speed, straight at where the farmer stands.
    EXPECT_FLOAT_EQ(walks.back()->speed, 1.8f);
    EXPECT_NEAR(walks.back()->path->points.back().x, 3.0f, 0.01f);
    EXPECT_NEAR(walks.back()->path->points.back().z, 4.5f, 0.01f);

    // The farmer steps aside: within the second the wasp keeps its aim, after it it aims anew.
    const std::size_t aimed = walks.size();
    WalkFarmerTo(1.0f, 3.0f);
    session.Update();
    EXPECT_EQ(WaspWalks().size(), aimed);
    world.Clock().Advance(Enemies::kChaseAimMs);
    session.Update();
    walks = WaspWalks();
    ASSERT_EQ(walks.size(), aimed + 1);
    EXPECT_NEAR(walks.back()->path->points.back().x, 1.0f, 0.01f);
    EXPECT_NEAR(walks.back()->path->points.back().z, 3.0f, 0.01f);

    // Far beyond its chase distance: it calms down once and walks home.
    WalkFarmerTo(-12.0f, -12.0f);
    session.Update();
    session.Update();
    EXPECT_EQ(Moods(), (std::vector<Status>{Status::AGGRO, Status::IDLE}));
    walks = WaspWalks();
    EXPECT_FLOAT_EQ(walks.back()->speed, 1.0f);
    EXPECT_NEAR(walks.back()->path->points.back().x, 5.0f, 0.01f);
    EXPECT_NEAR(walks.back()->path->points.back().z, 6.0f, 0.01f);
}

TEST_F(EnemyRulesTest, AStingIsAnsweredForTheWaspAndRefusedForAnythingElse) {
    session.Handle(protocol::ClientCollisionRequestModule(kWasp));
    EXPECT_THAT(LastLine(), HasSubstr("collision answered: the farmer was hit by 3400001"));
    session.Handle(protocol::ClientCollisionRequestModule(kFarmer));
    EXPECT_THAT(LastLine(), HasSubstr("collision refused: object 1 is not an enemy"));
}

TEST_F(EnemyRulesTest, AfterItsStingTheWaspGoesHomeAndLeavesTheFarmerAloneForAWhile) {
    WalkFarmerTo(3.0f, 4.5f);
    session.Update();
    world.Clock().Advance(500);  // on its way to the farmer
    sent.clear();
    session.Handle(protocol::ClientCollisionRequestModule(kWasp));
    EXPECT_EQ(Moods(), std::vector<Status>{Status::IDLE});
    ASSERT_FALSE(WaspWalks().empty());
    EXPECT_NEAR(WaspWalks().back()->path->points.back().x, 5.0f, 0.01f);
    EXPECT_NEAR(WaspWalks().back()->path->points.back().z, 6.0f, 0.01f);

    // The farmer stays within reach: the wasp only turns on it again once it has rested.
    world.Clock().Advance(Enemies::kRestAfterStingMs - 1);
    session.Update();
    EXPECT_EQ(Moods(), std::vector<Status>{Status::IDLE});
    world.Clock().Advance(1);
    session.Update();
    EXPECT_EQ(Moods(), (std::vector<Status>{Status::IDLE, Status::AGGRO}));
}

TEST_F(EnemyRulesTest, LeavingTheZoneTakesItsEnemiesAlong) {
    protocol::LoadSceneRequestModule home;
    home.sceneGroupId = 210001;
    session.Handle(home);
    EXPECT_EQ(session.TheEnemies().size(), 0u);
    sent.clear();
    session.Update();
    EXPECT_TRUE(Moods().empty());
    EXPECT_TRUE(WaspWalks().empty());
}

}  // namespace
}  // namespace tolvan::testserver
