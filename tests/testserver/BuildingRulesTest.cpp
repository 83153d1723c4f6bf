// The test server's building rule: a changing room dresses the farmer anew only on the
// player's own farm; the server, not the client, refuses a friend's building and objects
// that are no changing room.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/AllModules.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/GameWorld.h"
#include "testserver/scenario/NewPlayerScenario.h"
#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

// The scenario's buildings, in its order: barn, market stall, silo, bench, flower arch,
// changing room.
constexpr std::int32_t kBarn = 3200001;
constexpr std::int32_t kChangingRoom = 3200006;

class BuildingRulesTest : public SessionTest {
protected:
    BuildingRulesTest() : SessionTest(true) {}
};

TEST_F(BuildingRulesTest, TheFarmSpawnsEachBuildingKindWithItsOwnSpawnMessage) {
    // The storage barn, the market stall, the blacksmith, the tailor, the animal house, the
    // buff shrine, the wardrobe, the orderboard, the fish trader's stand and the cooking station.
    EXPECT_EQ(Sent<protocol::UiBuildingSpawnModule>().size(), 10u);
    EXPECT_EQ(Sent<protocol::DecorationBuildingSpawnModule>().size(), 2u);
    // The silo, upgraded once, and the farmer's house, not yet.
    ASSERT_EQ(Sent<protocol::UpgradableBuildingSpawnModule>().size(), 2u);
    EXPECT_EQ(Sent<protocol::UpgradableBuildingSpawnModule>()[0]->upgradeTier, 1);
    EXPECT_EQ(Sent<protocol::UpgradableBuildingSpawnModule>()[1]->upgradeTier, 0);
    for (const auto* building : Sent<protocol::BuildingSpawnModule>()) EXPECT_EQ(building->ownerId, 1001);
}

TEST_F(BuildingRulesTest, TheOwnChangingRoomDressesTheOwnFarmer) {
    sent.clear();
    session.Handle(protocol::InteractionRequestModule(kChangingRoom, -1));
    ASSERT_EQ(Sent<protocol::ChangingRoomDressSwitchResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::ChangingRoomDressSwitchResponseModule>()[0]->actorObjectId,
              NewPlayerScenario::kFarmerObjectId);
    EXPECT_TRUE(Sent<protocol::InteractionFailedResponseModule>().empty());
}

TEST_F(BuildingRulesTest, AnotherPlayersChangingRoomAndObjectsThatAreNoneAreRefused) {
    sent.clear();
    session.Handle(protocol::InteractionRequestModule(kBarn, -1));
    EXPECT_NE(LastLine().find("not a changing room"), std::string::npos) << LastLine();
    session.Handle(protocol::InteractionRequestModule(4242, -1));
    EXPECT_NE(LastLine().find("no such object"), std::string::npos) << LastLine();

    session.Handle(protocol::JoinPlayerRequestModule(NewPlayerScenario::kFarmScene, NewPlayerScenario::kVisitorPlayerId));
    sent.clear();
    session.Handle(protocol::InteractionRequestModule(kChangingRoom, -1));
    EXPECT_TRUE(Sent<protocol::ChangingRoomDressSwitchResponseModule>().empty());
    ASSERT_EQ(Sent<protocol::InteractionFailedResponseModule>().size(), 1u);
    EXPECT_NE(LastLine().find("another player's"), std::string::npos) << LastLine();
}

}  // namespace
}  // namespace tolvan::testserver

namespace tolvan::testserver {
namespace {

// Each visit puts the farmer in another outfit of its own wardrobe: the server's answer is an
// appearance its own check accepts, and the next visit changes it again.
TEST_F(BuildingRulesTest, EachVisitDressesTheFarmerInAnotherOutfitOfItsOwnParts) {
    const protocol::CharacterPartSelectionModule before = session.Player().Looks.appearance;
    std::vector<std::vector<std::int32_t>> outfits;
    for (int visit = 0; visit < 2; ++visit) {
        sent.clear();
        session.Handle(protocol::InteractionRequestModule(kChangingRoom, -1));
        const auto answers = Sent<protocol::CharacterPartSelectionResponseModule>();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0]->objId, NewPlayerScenario::kFarmerObjectId);
        ASSERT_TRUE(answers[0]->selection);
        EXPECT_EQ(session.Player().Looks.Refusal(*answers[0]->selection), "");
        EXPECT_EQ(answers[0]->selection->partIds.size(), before.partIds.size());
        outfits.emplace_back(answers[0]->selection->partIds.begin(), answers[0]->selection->partIds.end());
    }
    EXPECT_NE(outfits[0], before.partIds);
    EXPECT_NE(outfits[1], outfits[0]);
}

}  // namespace
}  // namespace tolvan::testserver
