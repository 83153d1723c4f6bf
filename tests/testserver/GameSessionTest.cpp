// The game server's rules on their own: a session on the default scenario with a manual
// server clock, its answers caught in an outbox. Each request is judged against the
// server's own state; the refusals are the cases the client cannot be trusted with.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/LevelMoodSwitchModule.h"
#include "protocol/AllModules.h"
#include "protocol/ModuleCodec.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/GameWorld.h"
#include "testserver/game/Visitor.h"
#include "testserver/scenario/NewPlayerScenario.h"
#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The instant the session's clock shows until a test advances it. The walk test expects it as a
// start time, which holds only because the request is handled before the clock moves.
constexpr std::int64_t kStart = kSessionClockStart;
constexpr std::int32_t kFarmer = NewPlayerScenario::kFarmerObjectId;
// The expansions are addressed by their position among the places, counting on from the first
// place's id. A place put in front of them in the scenario would shift both ids, and the tests
// would then ask for something else.
constexpr std::int32_t kFirstExpansion = NewPlayerScenario::kFirstPlaceObjectId + 6;
constexpr std::int32_t kSecondExpansion = NewPlayerScenario::kFirstPlaceObjectId + 7;

// Corners are given on the ground plane: the second argument is z, and the height stays 0.
protocol::Vector3fModule V3(float x, float z) { return protocol::Vector3fModule(x, 0.0f, z); }

protocol::PathModule Path(std::vector<protocol::Vector3fModule> points) { return protocol::PathModule(std::move(points)); }

// Copies the three coordinates out of the message, so the result stays valid after the caught
// message is dropped. The destination is dereferenced without a check, so pass only requests that
// carry one.
Point FromWireDestination(const protocol::PathRequestResponseModule& request) {
    return Point{request.destination->x, request.destination->y, request.destination->z};
}

// The tests below lean on two things from the base: the session already has the farm and its
// farmer when the test body begins, and the list of sent messages is empty. Many compare
// SentClasses() with an exact list without clearing first.
class GameSessionTest : public SessionTest {
protected:
    GameSessionTest() : SessionTest(false) {}
};

TEST_F(GameSessionTest, TheOpeningComesFromTheScenarioAndTheFarmSizeScalesIt) {
    // A second session on the fixture's world, because the opening can only be caught whole if the
    // outbox is in place before Start runs. The fixture's own session plays no part here.
    GameSession other(world, nullptr);
    std::vector<std::string> names;
    other.SetOutbox([&](const protocol::IModule& module) { names.emplace_back(module.getClassName()); });
    other.SetFarmSize(30);
    other.Start();
    // Guards the fixed indexes below: with fewer messages, reading names[2] would go past the end
    // instead of failing the test.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "LoginResponseModule");
    EXPECT_EQ(names[1], "AssetStageModule");
    EXPECT_EQ(names[2], "LoadSceneResponseModule");
    EXPECT_EQ(names.back(), "SceneSyncCompletedResponseModule");
    // The farm's 29 grid objects and 13 places: the harvestables among them (six pine trees,
    // the wild wheat, the compost heap, the great oak and the fishing spot) spawn with their
    // harvest state.
    EXPECT_EQ(std::count(names.begin(), names.end(), "SpawnableObjectSpawnModule") +
                  std::count(names.begin(), names.end(), "HarvestableObjectSpawnModule") +
                  std::count(names.begin(), names.end(), "CoopHarvestableObjectSpawnModule") +
                  std::count(names.begin(), names.end(), "FishableObjectSpawnModule"),
              29 + 13);
    // Six pine trees, the wild wheat and the compost heap make the eight. The fishing spot has its
    // own class, counted next, and the great oak falls under the cooperative one, which is why the
    // sum above needs four classes.
    EXPECT_EQ(std::count(names.begin(), names.end(), "HarvestableObjectSpawnModule"), 8);
    EXPECT_EQ(std::count(names.begin(), names.end(), "FishableObjectSpawnModule"), 1);
    // The scene object, the farmer, 29 farm objects, 13 places, the scenario's 22 buildings, its
    // 2 NPCs and the gift the fake friend left.
    EXPECT_EQ(other.Scene().size(), 69u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "GiftObjectSpawnModule"), 1);
    // The starting coins. The expansion and decoration tests count down from this 500, so changing
    // it in the scenario changes their expected balances too.
    EXPECT_EQ(other.Player().Balance(50001), 500);
}

TEST_F(GameSessionTest, NoFillerObjectStandsWhereABuildingStands) {
    GameSession farm(world, nullptr);
    farm.SetOutbox([](const protocol::IModule&) {});
    farm.Start();
    // Buildings are found by exclusion: a kind that is neither "object" nor in this list counts as
    // one. A new kind that is no building has to be added here, or fillers near it will be
    // reported.
    const std::vector<std::string> notBuildings = {"farmer", "object", "place", "room", "drop", "scene", "npc"};
    std::vector<const SceneObject*> buildings, fillers;
    for (std::int32_t id : farm.Scene().Order()) {
        const SceneObject* object = farm.Scene().Find(id);
        if (object == nullptr) continue;
        if (object->kind == "object") fillers.push_back(object);
        else if (std::find(notBuildings.begin(), notBuildings.end(), object->kind) == notBuildings.end())
            buildings.push_back(object);
    }
    // Without these two checks an empty list would let the pair loop below run zero times and the
    // test pass with nothing compared.
    ASSERT_FALSE(buildings.empty());
    ASSERT_FALSE(fillers.empty());
    for (const SceneObject* building : buildings) {
        const Point at = building->walk.PositionAt(farm.Now());
        for (const SceneObject* filler : fillers) {
            const Point other = filler->walk.PositionAt(farm.Now());
            const float reach = building->radius + filler->radius;
            // Compares squared distances, which spares the root. With radii 2 and 1 the reach is
            // 3, so centres 3 apart give 9 against 9 and pass as touching, while 2.9 apart gives
            // 8.41 and fails. The small slack is on the squared value and absorbs float rounding.
            EXPECT_GE((at.x - other.x) * (at.x - other.x) + (at.z - other.z) * (at.z - other.z), reach * reach - 1e-4f)
                << "filler " << filler->objId << " under building " << building->objId;
        }
    }
}

// A walk of the own farmer: the server times it on its own clock at the farmer record's
// walk speed, or puts the farmer back where it has it.
struct WalkCase {
    // Becomes the last part of the generated test name, so it must be unique in the suite and made
    // of letters, digits and underscores only.
    const char* name;
    std::int32_t objId;
    std::vector<protocol::Vector3fModule> corners;
    const char* answer;  // the class the session sends
    const char* logged;  // part of the log line, empty for none
};

class WalkRuleTest : public GameSessionTest, public ::testing::WithParamInterface<WalkCase> {};

// One body serves both outcomes. The exact match on the sent class comes first and stops the test
// on a mismatch, so the two conditional blocks below cannot be skipped unnoticed: the one for the
// expected answer does run.
TEST_P(WalkRuleTest, IsTimedOrRefused) {
    const WalkCase& c = GetParam();
    session.Handle(protocol::MovementRequestModule(c.objId, Path(c.corners)));
    ASSERT_THAT(SentClasses(), ElementsAre(c.answer));
    // Looks at the first character, so a case without a log line must give an empty string and not
    // a null pointer.
    if (*c.logged != '\0') {
        EXPECT_THAT(LastLine(), HasSubstr(c.logged));
    }
    // The numbers in this block are fixed, so each accepted case must be 10 units long: 6 + 4 for
    // the first and 5 + 5 for the one starting at (1, 0). At speed 3 that takes 3.333 s, cut to
    // 3333 ms.
    if (const auto walks = Sent<protocol::RunPathActivityModule>(); !walks.empty()) {
        // 10 units at the farmer record's walk speed of 3.
        EXPECT_EQ(walks[0]->startTime, kStart);
        EXPECT_FLOAT_EQ(walks[0]->speed, 3.0f);
        EXPECT_EQ(walks[0]->duration, 3333);
        // Duration is in whole milliseconds, and 3333 ms at speed 3 cover 9.999 units. The
        // tolerance of 0.01 leaves room for that last thousandth.
        world.Clock().Advance(3333);
        const Point end = session.Scene().Find(kFarmer)->walk.PositionAt(world.Clock().Now());
        EXPECT_NEAR(end.x, c.corners.back().x, 0.01f);
        EXPECT_NEAR(end.z, c.corners.back().z, 0.01f);
    }
    // A refused walk is answered with the server's own position. Nothing has moved the farmer in
    // these cases, so that is the origin, not a corner of the refused path.
    if (const auto back = Sent<protocol::TeleportResponseModule>(); !back.empty()) {
        EXPECT_EQ(back[0]->objId, kFarmer);
        EXPECT_FLOAT_EQ(back[0]->position->x, 0.0f);
        EXPECT_FLOAT_EQ(back[0]->position->z, 0.0f);
    }
}

// The accepted start one unit off shows the tolerance, and (9, 9) lies beyond it. In the
// out-of-farm case the start is right and only the second corner is wrong, so later corners are
// judged as well. When the object is not the player's farmer the answer is a failed interaction
// and no teleport. The case without corners must stay a refusal, as the accepted branch reads
// corners.back().
INSTANTIATE_TEST_SUITE_P(
    Cases, WalkRuleTest,
    ::testing::Values(
        WalkCase{"FromWhereTheFarmerStands", kFarmer, {V3(0, 0), V3(6, 0), V3(6, 4)}, "RunPathActivityModule", ""},
        WalkCase{"WithinAStepOfIt", kFarmer, {V3(1, 0), V3(6, 0), V3(6, 5)}, "RunPathActivityModule", ""},
        WalkCase{"FromElsewhere", kFarmer, {V3(9, 9), V3(10, 9)}, "TeleportResponseModule", "the path starts at (9.0, 9.0)"},
        WalkCase{"OutOfTheFarm", kFarmer, {V3(0, 0), V3(60, 0)}, "TeleportResponseModule", "(60.0, 0.0) is outside"},
        WalkCase{"WithoutCorners", kFarmer, {}, "TeleportResponseModule", "no corner"},
        WalkCase{"OfAnObjectThatIsNoFarmer", NewPlayerScenario::kFirstPlaceObjectId, {V3(0, 0)},
                 "InteractionFailedResponseModule", "is not the player's farmer"},
        WalkCase{"OfAnObjectNotInTheScene", 999, {V3(0, 0)}, "InteractionFailedResponseModule", "is not in the scene"}),
    [](const auto& info) { return std::string(info.param.name); });

// The path begins at (6, -3), where the visitor stands after entering, so its start gives no
// reason to refuse: the request fails on whose farmer it is. The messages of the entrance are
// cleared first to keep the exact match below to the one answer.
TEST_F(GameSessionTest, TheVisitorsFarmerIsNotTheSendersToWalk) {
    session.TheVisitor().Enter();
    sent.clear();
    session.Handle(protocol::MovementRequestModule(NewPlayerScenario::kVisitorObjectId, Path({V3(6, -3), V3(6, 0)})));
    EXPECT_THAT(SentClasses(), ElementsAre("InteractionFailedResponseModule"));
    EXPECT_THAT(LastLine(), HasSubstr("is not the player's farmer"));
}

TEST_F(GameSessionTest, AWalkStartsWhereThePreviousWalkHasTakenTheFarmer) {
    session.Handle(protocol::MovementRequestModule(kFarmer, Path({V3(0, 0), V3(6, 0)})));
    world.Clock().Advance(1000);  // 3 units along
    sent.clear();
    // The start matches the point the first walk has reached, so the request is accepted in the
    // middle of that walk and replaces it. The clock is not advanced afterwards, which keeps the
    // farmer at (3, 0) for the next request.
    session.Handle(protocol::MovementRequestModule(kFarmer, Path({V3(3, 0), V3(3, 3)})));
    EXPECT_THAT(SentClasses(), ElementsAre("RunPathActivityModule"));
    sent.clear();
    // The farmer is at (3, 0) now, not at the end of the first walk.
    session.Handle(protocol::MovementRequestModule(kFarmer, Path({V3(6, 0), V3(6, 3)})));
    // (6, 0) is 3 units from the farmer, beyond the step a path may start away from it. Were the
    // first walk still in force or taken as finished, its end would have matched.
    EXPECT_THAT(SentClasses(), ElementsAre("TeleportResponseModule"));
}

// The first teleport is accepted and moves the farmer on the server, so the refusal of the second
// must carry x = 2 from the first and not the origin. Both requests get the same answer class;
// only the position and the log line tell them apart.
TEST_F(GameSessionTest, ATeleportInsideTheSceneIsAnsweredWithThePlaceAndOneOutsideWithTheOldOne) {
    session.Handle(protocol::TeleportRequestModule(kFarmer, V3(2, 3)));
    session.Handle(protocol::TeleportRequestModule(kFarmer, V3(200, 3)));
    const auto answers = Sent<protocol::TeleportResponseModule>();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FLOAT_EQ(answers[0]->position->z, 3.0f);
    EXPECT_FLOAT_EQ(answers[1]->position->x, 2.0f);
    EXPECT_THAT(LastLine(), HasSubstr("teleport refused"));
}

TEST_F(GameSessionTest, AnExpansionUnlocksOnceWhenItsLevelDependenciesAndPriceAreMet) {
    // The second needs level 3 and the first.
    session.Handle(protocol::FarmExpansionUnlockRequestModule(kSecondExpansion));
    EXPECT_THAT(LastLine(), HasSubstr("needs level 3"));
    // Sets the level directly and leaves the experience as it is, which is enough for a rule that
    // reads only the level.
    session.Player().Level = 3;
    session.Handle(protocol::FarmExpansionUnlockRequestModule(kSecondExpansion));
    EXPECT_THAT(LastLine(), HasSubstr("expansion 450001 comes first"));
    EXPECT_EQ(Sent<protocol::InteractionFailedResponseModule>().size(), 2u);
    EXPECT_EQ(session.Player().Balance(50001), 500);

    sent.clear();
    session.Handle(protocol::FarmExpansionUnlockRequestModule(kFirstExpansion));
    // The new balance goes out before the object is removed. The price is 100: 500 coins become
    // 400.
    EXPECT_THAT(SentClasses(), ElementsAre("CurrencyUpdateResponseModule", "ObjectRemoveModule"));
    EXPECT_EQ(Sent<protocol::CurrencyUpdateResponseModule>()[0]->currency->amount, 400);
    EXPECT_EQ(Sent<protocol::ObjectRemoveModule>()[0]->reason, protocol::ObjectRemoveModule::Reason::SOFT_REMOVE);

    // A second request for the same expansion charges nothing again.
    sent.clear();
    // The expansion is gone from the scene by now, yet the request still has to end in a refusal
    // and leave the 400 coins alone.
    session.Handle(protocol::FarmExpansionUnlockRequestModule(kFirstExpansion));
    EXPECT_THAT(SentClasses(), ElementsAre("InteractionFailedResponseModule"));
    EXPECT_EQ(session.Player().Balance(50001), 400);

    // 400 coins pay for the second exactly; a reload of the farm leaves both away.
    session.Handle(protocol::FarmExpansionUnlockRequestModule(kSecondExpansion));
    // A balance equal to the price is enough, and it goes down to exactly 0.
    EXPECT_EQ(session.Player().Balance(50001), 0);
    session.Handle(protocol::LoadSceneRequestModule(NewPlayerScenario::kFarmSceneGroup, true));
    EXPECT_EQ(session.Scene().Find(kFirstExpansion), nullptr);
    EXPECT_EQ(session.Scene().Find(kSecondExpansion), nullptr);
    // Shows that the reload did build the places again. Without it, the two null results above
    // would also hold for an empty farm.
    EXPECT_NE(session.Scene().Find(NewPlayerScenario::kFirstPlaceObjectId), nullptr);
}

// One coin short of the price of 100. The refusal reports LOCKED to the client, and only the log
// says that money was the cause; the balance and the object in the scene must both be as before.
TEST_F(GameSessionTest, AnExpansionThePlayerCannotAffordIsRefusedAndCostsNothing) {
    session.Player().Wallet[50001] = 99;
    session.Handle(protocol::FarmExpansionUnlockRequestModule(kFirstExpansion));
    EXPECT_THAT(SentClasses(), ElementsAre("InteractionFailedResponseModule"));
    EXPECT_EQ(Sent<protocol::InteractionFailedResponseModule>()[0]->reason, protocol::InteractionFailReason::LOCKED);
    EXPECT_THAT(LastLine(), HasSubstr("cannot afford"));
    EXPECT_EQ(session.Player().Balance(50001), 99);
    EXPECT_NE(session.Scene().Find(kFirstExpansion), nullptr);
}

// Travel requests: what loads, and what is refused with the scene it was about.
struct TravelCase {
    const char* name;
    // A function that builds the request, not the request itself: test parameters are copied, and
    // a unique_ptr cannot be. The captureless lambdas in the cases convert to this pointer only
    // because they spell out the base class as their return type.
    std::unique_ptr<protocol::IModule> (*request)();
    std::int32_t loaded;  // 0: refused
    const char* logged;
};

class TravelRuleTest : public GameSessionTest, public ::testing::WithParamInterface<TravelCase> {};

TEST_P(TravelRuleTest, LoadsOrRefuses) {
    const TravelCase& c = GetParam();
    // The temporary request lives until the end of this statement, so the reference passed to
    // Handle is good for the whole call but not beyond it.
    session.Handle(*c.request());
    EXPECT_THAT(LastLine(), HasSubstr(c.logged));
    // A refusal must be the one message sent: no part of a scene may go out before the request is
    // judged.
    if (c.loaded == 0) {
        EXPECT_THAT(SentClasses(), ElementsAre("EnterSceneFailedResponseModule"));
        return;
    }
    ASSERT_FALSE(Sent<protocol::LoadSceneResponseModule>().empty());
    EXPECT_EQ(Sent<protocol::LoadSceneResponseModule>()[0]->sceneDescId, c.loaded);
    EXPECT_EQ(SentClasses().back(), "SceneSyncCompletedResponseModule");
    // The scene named in the message and the one the session now holds are compared separately, so
    // a load announced but not carried out would show.
    EXPECT_EQ(session.Scene().SceneDescId(), c.loaded);
}

// Requests name a scene group and the answer names a scene, hence the two sets of ids. The
// neighbour's farm loads the same scene id as the player's own, so only the log line with player
// 1002 proves whose farm it is. The village is refused at the scenario's level 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, TravelRuleTest,
    ::testing::Values(
        TravelCase{"IntoTheHouse", []() -> std::unique_ptr<protocol::IModule> {
                       return std::make_unique<protocol::LoadSceneRequestModule>(NewPlayerScenario::kHouseSceneGroup, false);
                   }, NewPlayerScenario::kHouseScene, "scene 60008 loaded with 5 objects"},
        TravelCase{"HomeToTheFarm", []() -> std::unique_ptr<protocol::IModule> {
                       return std::make_unique<protocol::LoadSceneRequestModule>(NewPlayerScenario::kFarmSceneGroup, true);
                   }, NewPlayerScenario::kFarmScene, "scene 60001 loaded"},
        TravelCase{"ToAGroupNobodyKnows", []() -> std::unique_ptr<protocol::IModule> {
                       return std::make_unique<protocol::LoadSceneRequestModule>(219999, false);
                   }, 0, "scene group 219999 is unknown"},
        TravelCase{"ToTheVillageBeforeLevelFour", []() -> std::unique_ptr<protocol::IModule> {
                       return std::make_unique<protocol::LoadSceneRequestModule>(210017, false);
                   }, 0, "needs level 4, the player has 2"},
        TravelCase{"ToTheNeighboursFarm", []() -> std::unique_ptr<protocol::IModule> {
                       return std::make_unique<protocol::JoinPlayerRequestModule>(NewPlayerScenario::kFarmScene,
                                                                                  NewPlayerScenario::kVisitorPlayerId);
                   }, NewPlayerScenario::kFarmScene, "of player 1002 loaded"},
        TravelCase{"ToAStrangersFarm", []() -> std::unique_ptr<protocol::IModule> {
                       return std::make_unique<protocol::JoinPlayerRequestModule>(NewPlayerScenario::kFarmScene, 4242);
                   }, 0, "player 4242 is unknown"}),
    [](const auto& info) { return std::string(info.param.name); });

// Level 4 is the exact limit, the same request having been refused at level 2 above. The full list
// of classes is the check for emptiness: between the load and the completion come the adventure
// and the farmer, and no other spawn.
TEST_F(GameSessionTest, TheVillageOpensAtLevelFourAsAnEmptyAdventure) {
    session.Player().Level = 4;
    session.Handle(protocol::LoadSceneRequestModule(210017, false));
    EXPECT_THAT(SentClasses(), ElementsAre("LoadSceneResponseModule", "AdventureSpawnModule", "FarmerSpawnModule",
                                           "SceneSyncCompletedResponseModule"));
}

TEST_F(GameSessionTest, AVoucherWorksOnceAndAnUnknownCodeNever) {
    using Result = protocol::EVoucherRedeemResponseModule::VoucherRedeemResult;
    // All three go to one session, so the second "welcome" meets the player state the first one
    // left. The answers are read in the order they were sent.
    for (const char* code : {"welcome", "welcome", "nope"}) session.Handle(protocol::EVoucherRedeemRequestModule(code));
    std::vector<Result> results;
    for (const auto* answer : Sent<protocol::EVoucherRedeemResponseModule>()) results.push_back(answer->result);
    EXPECT_THAT(results, ElementsAre(Result::SUCCESS, Result::ERR_ALREADY_USED, Result::ERR_CODE_OR_CAMPAIGN_NOT_FOUND));
}

// Neither the clock is advanced nor Update called, so the visitor stays at (6, -3) from its
// entrance on and each start point below is judged against that spot.
TEST_F(GameSessionTest, APathFoundForAnActorIsWalkedOnlyWhenTheServerAskedForItAndItArrives) {
    session.TheVisitor().Enter();
    const std::int32_t visitor = NewPlayerScenario::kVisitorObjectId;
    session.RequestPath(visitor, Point{6.0f, 0.0f, 6.0f});
    ASSERT_EQ(Sent<protocol::PathRequestResponseModule>().size(), 1u);
    sent.clear();

    // Starts in the right place but stops at (6, 2), short of the requested (6, 6).
    session.Handle(protocol::PathResponseRequestModule(visitor, Path({V3(6, -3), V3(6, 2)})));
    EXPECT_THAT(LastLine(), HasSubstr("the path ends elsewhere"));
    // The refused answer has used up the request, so the server must ask again before the next
    // path can be judged on its start.
    session.RequestPath(visitor, Point{6.0f, 0.0f, 6.0f});
    session.Handle(protocol::PathResponseRequestModule(visitor, Path({V3(0, 0), V3(6, 6)})));
    EXPECT_THAT(LastLine(), HasSubstr("the path starts where the actor is not"));
    // This path is right at both ends and is still refused, because the wrong one before it
    // consumed the request. One request allows one answer, good or bad.
    session.Handle(protocol::PathResponseRequestModule(visitor, Path({V3(6, -3), V3(6, 6)})));
    EXPECT_THAT(LastLine(), HasSubstr("no path was asked"));
    EXPECT_TRUE(Sent<protocol::RunPathActivityModule>().empty());

    session.RequestPath(visitor, Point{6.0f, 0.0f, 6.0f});
    sent.clear();
    session.Handle(protocol::PathResponseRequestModule(visitor, Path({V3(6, -3), V3(6, 6)})));
    ASSERT_EQ(Sent<protocol::RunPathActivityModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::RunPathActivityModule>()[0]->objId, visitor);

    // The client may also report that it found no path. That report is logged against the actor's
    // object id.
    session.RequestPath(visitor, Point{60.0f, 0.0f, 6.0f});
    session.Handle(protocol::PathFailedRequestModule(visitor));
    EXPECT_THAT(LastLine(), HasSubstr("no path for object 2000001"));
}

TEST_F(GameSessionTest, ARequestWithoutARuleIsNamedOnceAndAnsweredByNothing) {
    // Handle returns false for a class without a rule. Both requests are recorded as received, but
    // the log names the class once, so a client that repeats the request does not fill the log.
    EXPECT_FALSE(session.Handle(protocol::GetInventoryRequestModule()));
    EXPECT_FALSE(session.Handle(protocol::GetInventoryRequestModule()));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(world.Log().Count("no rule for GetInventoryRequestModule"), 1u);
    EXPECT_THAT(session.Received(), ElementsAre("GetInventoryRequestModule", "GetInventoryRequestModule"));
}

TEST_F(GameSessionTest, AnEnergyRefillIsFreeFirstThenPaidByTheRecordsPriceAndRefusedWhenFullOrUnaffordable) {
    // Level 2: the record's limit is 20; the scenario's player has 18, one free refill and 25 gems.
    session.Handle(protocol::EnergyRefillRequestModule());
    // The free refill sends no currency message and leaves the 25 gems alone. It raises 18 to the
    // limit of 20 and takes the free refills from 1 to 0.
    EXPECT_THAT(SentClasses(), ElementsAre("EnergyInitResponseModule"));
    EXPECT_EQ(Sent<protocol::EnergyInitResponseModule>()[0]->currentEnergy, 20);
    EXPECT_EQ(Sent<protocol::EnergyInitResponseModule>()[0]->freeEnergyRefills, 0);
    EXPECT_EQ(session.Player().Balance(50002), 25);

    sent.clear();
    session.Handle(protocol::EnergyRefillRequestModule());
    EXPECT_THAT(LastLine(), HasSubstr("the energy is full"));

    // 9 points at 0.5 gems each: 4.5, rounded up.
    ASSERT_TRUE(session.Player().SpendEnergy(9, world.Clock().Now()));
    sent.clear();
    session.Handle(protocol::EnergyRefillRequestModule());
    EXPECT_THAT(SentClasses(), ElementsAre("CurrencyUpdateResponseModule", "EnergyInitResponseModule"));
    // 4.5 rounded up is 5, so 25 gems become 20.
    EXPECT_EQ(session.Player().Balance(50002), 20);

    // Emptying the bar makes the refill 20 points, or 10 gems at 0.5 each, and the wallet is set
    // one gem below that. The refusal is still answered with the server's energy, so the client
    // learns it is 0.
    ASSERT_TRUE(session.Player().SpendEnergy(20, world.Clock().Now()));
    session.Player().Wallet[50002] = 9;
    sent.clear();
    session.Handle(protocol::EnergyRefillRequestModule());
    EXPECT_THAT(LastLine(), HasSubstr("it costs 10 gems, the player has 9"));
    ASSERT_THAT(SentClasses(), ElementsAre("EnergyInitResponseModule"));
    EXPECT_EQ(Sent<protocol::EnergyInitResponseModule>()[0]->currentEnergy, 0);
    EXPECT_EQ(session.Player().Balance(50002), 9);
    // The restore clock brings a point back every three minutes.
    world.Clock().Advance(180000);
    EXPECT_EQ(session.Player().EnergyAt(world.Clock().Now()), 1);
}

TEST_F(GameSessionTest, ADecorationIsBoughtOnceAndARoomTakesOnlyOwnedOnesInTheirSlots) {
    constexpr std::int32_t kLivingRoom = NewPlayerScenario::kFirstRoomObjectId;
    // Only the 440002 piece is bought below. The hearth, the oak and the plank are accepted by the
    // first apply without a purchase, so the player owns them from the start, while the bed is not
    // owned.
    constexpr std::int32_t kCream = 440001, kSage = 440002, kOak = 440003, kHearth = 440005, kBed = 440006, kPlank = 440007;
    session.Handle(protocol::LoadSceneRequestModule(NewPlayerScenario::kHouseSceneGroup, false));
    sent.clear();

    session.Handle(protocol::RoomCustomizationBuyRequestModule(kSage));
    EXPECT_THAT(SentClasses(), ElementsAre("CurrencyUpdateResponseModule"));
    // The price is 20: 500 coins become 480, and the second purchase of the same piece must leave
    // it there.
    EXPECT_EQ(session.Player().Balance(50001), 480);
    session.Handle(protocol::RoomCustomizationBuyRequestModule(kSage));
    EXPECT_THAT(LastLine(), HasSubstr("owned already, nothing charged"));
    EXPECT_EQ(session.Player().Balance(50001), 480);
    session.Handle(protocol::RoomCustomizationBuyRequestModule(NewPlayerScenario::kLivingRoomDesc));
    EXPECT_THAT(LastLine(), HasSubstr("is no room decoration"));
    session.Player().Wallet[50001] = 19;
    session.Handle(protocol::RoomCustomizationBuyRequestModule(kBed));
    EXPECT_THAT(LastLine(), HasSubstr("cannot afford 440006"));

    // Each change is answered with the room's state: the new one, or the server's after a refusal.
    const auto apply = [&](std::int32_t background, std::int32_t wall) {
        sent.clear();
        session.Handle(protocol::RoomCustomizationApplyRequestModule(kLivingRoom, background, kOak, wall, kPlank));
        const auto states = Sent<protocol::RoomSpawnModule>();
        // Anything but exactly one room state yields the pair 0, 0, which matches no expected
        // pair, so a missing or doubled answer fails the comparison.
        return states.size() == 1 ? std::pair{states[0]->backgroundDescId, states[0]->wallDescId} : std::pair{0, 0};
    };
    EXPECT_EQ(apply(kHearth, kSage), std::pair(kHearth, kSage));
    // The hearth is owned and fits as a background but not as a wall. The refusal covers the whole
    // request, and the answer shows the earlier wall.
    EXPECT_EQ(apply(kHearth, kHearth), std::pair(kHearth, kSage));
    EXPECT_THAT(LastLine(), HasSubstr("440005 does not fit that slot"));
    // Only the bed is named in the refusal, but the wall sent with it is not taken either: the
    // room keeps both earlier values.
    EXPECT_EQ(apply(kBed, kCream), std::pair(kHearth, kSage));
    EXPECT_THAT(LastLine(), HasSubstr("440006 is not the player's"));
    session.Handle(protocol::RoomCustomizationApplyRequestModule(kFarmer, kHearth, kOak, kSage, kPlank));
    EXPECT_THAT(LastLine(), HasSubstr("is no room of the player's"));

    // The house comes back as the player left it.
    session.Handle(protocol::LoadSceneRequestModule(NewPlayerScenario::kHouseSceneGroup, false));
    // The player's record of rooms is keyed by the room's description id, not by the object id
    // used in the requests. It is separate from the scene, and so the choice outlives the reload.
    EXPECT_EQ(session.Player().Rooms.at(NewPlayerScenario::kLivingRoomDesc).wall, kSage);
}

TEST_F(GameSessionTest, ABoughtDecorationJoinsTheUnlockInventoryOnTheNextUpdate) {
    constexpr std::int32_t kSage = 440002;
    session.Handle(protocol::LoadSceneRequestModule(NewPlayerScenario::kHouseSceneGroup, false));
    session.Handle(protocol::RoomCustomizationBuyRequestModule(kSage));
    // Drops the answers to the load and the purchase, so that the single inventory expected below
    // is the one sent by Update.
    sent.clear();
    session.Update();
    const auto inventories = Sent<protocol::UnlockInventoryResponseModule>();
    ASSERT_EQ(inventories.size(), 1u);
    std::vector<std::int32_t> owned;
    for (const auto& entry : inventories[0]->entries) owned.push_back(entry.descId);
    // Beside the companions the player has unlocked since the login.
    EXPECT_THAT(owned, ::testing::Contains(kSage));
    // Contains would also accept a doubled entry, so the count is checked as well.
    EXPECT_EQ(std::count(owned.begin(), owned.end(), kSage), 1);
}

TEST_F(GameSessionTest, ProgressionValuesAreKeptOnlyFromWholeRequests) {
    struct Case {
        std::vector<std::int32_t> values;
        std::vector<std::int32_t> descIds;
        const char* line;
        std::int32_t kept;
    };
    // Each case uses its own desc id, so a value kept by one cannot pass for the result of
    // another. In the second, a request with two values and one id is dropped whole: not even the
    // first value is kept for 440003.
    const std::vector<Case> cases = {
        {{2}, {440002}, "progression of 440002 set to 2", 2},
        {{1, 2}, {440003}, "1 desc ids for 2 values", 0},
        {{1}, {-5}, "desc id -5 is not valid", 0},
    };
    for (const Case& c : cases) {
        protocol::SetDescProgressionRequestModule request;
        request.values = c.values;
        request.descIds = c.descIds;
        session.Handle(request);
        EXPECT_THAT(LastLine(), HasSubstr(c.line));
        // Looked up with find so that the check does not itself create an entry. A missing entry
        // counts as 0, the value expected of refused requests.
        const auto found = session.Player().DescProgression.find(c.descIds.front());
        EXPECT_EQ(found == session.Player().DescProgression.end() ? 0 : found->second, c.kept) << c.line;
    }
}

TEST(NewPlayerScenarioTest, ObjectsTheServerRemovedStayAwayWhenTheFarmLoadsAgain) {
    GameWorld world(ManualWorld());
    NewPlayerScenario scenario(world, nullptr);
    scenario.Session().SetOutbox([](const protocol::IModule&) {});
    scenario.SetFarmSize(30);
    scenario.Start();
    ASSERT_EQ(scenario.FarmObjects().size(), 30u);
    // Read before the removal, because the list shrinks with it. The newest object is expected to
    // be among the three removed.
    const std::int32_t newest = scenario.FarmObjects().back();
    EXPECT_EQ(scenario.RemoveFarmObjects(3), 3);
    scenario.Session().Handle(protocol::LoadSceneRequestModule(NewPlayerScenario::kFarmSceneGroup, true));
    // The farm is built again for this request at its set size of 30, and the three removed
    // objects must still be left out.
    EXPECT_EQ(scenario.FarmObjects().size(), 27u);
    EXPECT_EQ(scenario.Session().Scene().Find(newest), nullptr);
}

TEST(RuleTableTest, ASecondRuleForOneClassIsAProgrammingError) {
    RuleTable table = RuleTable::Standard();
    // The standard table already has a rule for this class, so adding another must throw and not
    // replace the first silently.
    EXPECT_THROW(table.Add<protocol::MovementRequestModule>([](GameSession&, const protocol::MovementRequestModule&) {}),
                 std::logic_error);
    // Checks for a superset, so new rules can join the standard table without changing this test.
    EXPECT_THAT(table.Classes(), ::testing::IsSupersetOf({"MovementRequestModule", "LoadSceneRequestModule",
                                                          "JoinPlayerRequestModule", "TimeRequestModule"}));
}

// Every byte the visitor's script sends over a minute of server time, a second at a time.
std::vector<std::uint8_t> VisitorMinute(std::uint64_t seed) {
    GameWorld world(ManualWorld(seed));
    GameSession session(world, nullptr);
    std::vector<std::uint8_t> bytes;
    // The encoded bytes are compared, not the class names, so a difference in a single field
    // counts. As the outbox is set before Start, the opening of the session is part of the result
    // too.
    session.SetOutbox([&](const protocol::IModule& module) {
        const auto frame = protocol::encodeModule(module);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    });
    session.SetFarmSize(30);
    session.Start();
    session.TheVisitor().Enter();
    // Time moves only through these steps, 60 of 1000 ms, which keeps the result independent of
    // how fast the machine runs.
    for (int second = 0; second < 60; ++second) {
        world.Clock().Advance(1000);
        session.Update();
    }
    return bytes;
}

TEST(GameSessionDeterminismTest, OneSeedGivesOneSessionAndAnotherSeedAnother) {
    // Each call builds its own world and session, so the runs share nothing but the seed. The
    // third expectation proves the seed matters: without it, a script that ignored the seed would
    // pass.
    const auto first = VisitorMinute(7);
    EXPECT_EQ(first, VisitorMinute(7));
    EXPECT_NE(first, VisitorMinute(8));
}

// The scenario's first point comes back 12 s after the login, then one every three minutes
// up to the limit; each is sent as a regeneration, as the client stamps its clock by it.
TEST_F(GameSessionTest, TheClockGivesEnergyBackAndTheServerSaysSo) {
    // Advances the clock from where the previous call left it, runs one update and returns the
    // energies announced in it. The calls below therefore add up: 11 s, 12 s, 191 s, 192 s and 792
    // s after the start.
    const auto restoredAfter = [this](std::int64_t ms) {
        sent.clear();
        world.Clock().Advance(ms);
        session.Update();
        std::vector<std::int32_t> energies;
        for (const auto* update : Sent<protocol::EnergyUpdateResponseModule>()) {
            EXPECT_EQ(update->reason, protocol::EnergyUpdateResponseModule::Reason::AUTOREGENERATION);
            energies.push_back(update->currentEnergy);
        }
        return energies;
    };
    // Each point is tested one second early and then on time, so a clock that runs ahead fails as
    // well as one that lags.
    EXPECT_THAT(restoredAfter(11000), ElementsAre());
    EXPECT_THAT(restoredAfter(1000), ElementsAre(19));
    EXPECT_EQ(LastLine(), "energy restored to 19 of 20");
    EXPECT_THAT(restoredAfter(179000), ElementsAre());
    EXPECT_THAT(restoredAfter(1000), ElementsAre(20));
    EXPECT_THAT(restoredAfter(600000), ElementsAre()) << "a full bar stays full";
    EXPECT_EQ(session.Player().Energy.current, 20);
}

TEST_F(GameSessionTest, TheScenariosShowersBeginAndEndOnceEachOnTheClock) {
    // Works like the helper in the energy test: the times of the calls add up, and the list holds
    // only the switches sent by that one update. The rain must not have begun at 39 s, must begin
    // by 40 s and must have ended by 85 s.
    const auto switchesAfter = [this](std::int64_t ms) {
        sent.clear();
        world.Clock().Advance(ms);
        session.Update();
        std::vector<std::int32_t> flags;
        for (const auto* mood : Sent<protocol::LevelMoodSwitchModule>()) flags.push_back(mood->levelMoodFlag);
        return flags;
    };
    EXPECT_THAT(switchesAfter(39000), ElementsAre());
    EXPECT_THAT(switchesAfter(1000), ElementsAre(16));
    EXPECT_EQ(LastLine(), "weather: rain begins");
    EXPECT_THAT(switchesAfter(45000), ElementsAre(0));
    // A second shower falls in the harvest fair, which keeps rain off the farms.
    EXPECT_THAT(switchesAfter(492000), ElementsAre());
    // By now 578 s have passed on the clock. The call one second earlier must stay empty, which
    // pins the start of the second shower to within a second.
    EXPECT_THAT(switchesAfter(1000), ElementsAre(16));
    EXPECT_THAT(switchesAfter(62000), ElementsAre(0));
    EXPECT_THAT(switchesAfter(600000), ElementsAre()) << "each change is sent once";
}

// 140 experience and the scenario's 120 reach level 3 on the curve of the records.
TEST(NewPlayerScenarioTest, TheLevelUpGoesByTheCurve) {
    GameWorld world(ManualWorld());
    NewPlayerScenario scenario(world, nullptr);
    scenario.Session().SetOutbox([](const protocol::IModule&) {});
    scenario.SetFarmSize(30);
    scenario.Start();
    scenario.SendRewardLevelUpAndAnnouncement();
    EXPECT_EQ(scenario.Session().Player().Experience, 260);
    // Level 3 begins at 100 + 150 = 250 experience, so 260 is just enough, while the first 120
    // alone reach only level 2.
    EXPECT_EQ(scenario.Session().Player().Level, 3);
}

// A start level puts the player where that level begins on the curve (0, 100, 150, 250,
// 400, 600 ...: level 6 from 1500), so the forest opens and the login's 120 keep it there.
TEST(NewPlayerScenarioTest, AStartLevelBeginsAtItsExperienceAndOpensWhatItUnlocks) {
    GameWorldOptions options = ManualWorld();
    // Has to be set before the world is built, as the world takes its options in the constructor.
    options.StartLevel = 6;
    GameWorld world(options);
    NewPlayerScenario scenario(world, nullptr);
    scenario.Session().SetOutbox([](const protocol::IModule&) {});
    scenario.SetFarmSize(30);
    scenario.Start();
    EXPECT_EQ(scenario.Session().Player().Level, 6);
    // The sum of the steps up to level 6: 0 + 100 + 150 + 250 + 400 + 600. The scenario's own
    // starting experience is not added on top.
    EXPECT_EQ(scenario.Session().Player().Experience, 1500);
    scenario.SendRewardLevelUpAndAnnouncement();
    EXPECT_EQ(scenario.Session().Player().Level, 6);
    scenario.Session().Handle(protocol::LoadSceneRequestModule(210006, false));
    // The request names the group 210006 and the loaded scene is 60025. The load depends on the
    // level, so it also proves that the start level counts for the rules and not only for display.
    EXPECT_EQ(scenario.Session().Scene().SceneDescId(), 60025);
}

TEST(NewPlayerScenarioTest, AStartLevelTheCurveDoesNotHaveIsRefusedAtTheStart) {
    for (const int level : {0, 11}) {
        GameWorldOptions options = ManualWorld();
        options.StartLevel = level;
        // The braces matter: written with parentheses as a statement, this would declare a
        // variable named options and build no world from the tested ones. The error comes from the
        // constructor, before there is any session.
        EXPECT_THROW(GameWorld{options}, std::runtime_error) << level;
    }
}

TEST(GameSessionVisitorTest, TheVisitorWalksWavesAndHelpsHarvestOverAFewMinutes) {
    // The seed fixes what the visitor does in these ten minutes, so the counts below repeat from
    // run to run. Another seed, or a change in how often the script draws random numbers, can miss
    // one of the rarer events.
    GameWorld world(ManualWorld(3));
    GameSession session(world, nullptr);
    std::size_t walksOfNoLength = 0;
    session.SetOutbox([&](const protocol::IModule& module) {
        // The cast gives null for other message classes, so only walks are examined.
        const auto* walk = dynamic_cast<const protocol::RunPathActivityModule*>(&module);
        if (walk != nullptr && walk->duration == 0) ++walksOfNoLength;
    });
    session.SetFarmSize(30);
    session.Start();
    session.TheVisitor().Enter();
    for (int second = 0; second < 600; ++second) {
        world.Clock().Advance(1000);
        session.Update();
    }
    EXPECT_GE(session.SentCount("RunPathActivityModule"), 10u);
    EXPECT_GE(session.SentCount("EmoteResponseModule"), 1u);
    EXPECT_GE(session.SentCount("ObjectInteractionUpdateResponseModule"), 1u);
    EXPECT_GE(world.Log().Count("visitor harvests"), 1u);
    // A waypoint picked again while the visitor stands on it is no walk: the client would
    // re-join a path that starts where it ends.
    EXPECT_GE(world.Log().Count("stays at"), 1u);
    EXPECT_EQ(walksOfNoLength, 0u);
}

TEST_F(GameSessionTest, AVisitorThatAsksTheClientForItsPathWalksTheAnswerOrItsOwnWayWhenNoneComes) {
    session.TheVisitor().SetAskClientForPaths(true);
    session.TheVisitor().Enter();
    const std::int32_t visitor = NewPlayerScenario::kVisitorObjectId;
    // Runs the session in half-second steps, for at most 30 s, until the visitor asks for a path.
    // Clearing first keeps an earlier request from ending the loop at once. The destination comes
    // back as a copy, since the caller clears the caught messages; an empty result means no
    // request came.
    const auto nextAsk = [&] {
        sent.clear();
        for (int i = 0; i < 60 && Sent<protocol::PathRequestResponseModule>().empty(); ++i) {
            world.Clock().Advance(500);
            session.Update();
        }
        const auto asked = Sent<protocol::PathRequestResponseModule>();
        return asked.empty() ? std::optional<Point>() : std::optional<Point>(FromWireDestination(*asked[0]));
    };

    const std::optional<Point> first = nextAsk();
    ASSERT_TRUE(first);
    // The visitor may have walked before this request, so the answer has to start where it stands
    // now and not where it entered.
    const Point here = session.Scene().Find(visitor)->walk.PositionAt(world.Clock().Now());
    sent.clear();
    session.Handle(protocol::PathResponseRequestModule(
        visitor, Path({V3(here.x, here.z), V3(here.x, first->z), V3(first->x, first->z)})));
    ASSERT_EQ(Sent<protocol::RunPathActivityModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::RunPathActivityModule>()[0]->path->points.size(), 3u);

    // The client stays silent: after the wait the server walks straight there itself.
    ASSERT_TRUE(nextAsk());
    sent.clear();
    // Waits exactly as long as the visitor allows for an answer, so the limit itself already
    // counts as too late.
    world.Clock().Advance(Visitor::kPathAnswerWaitMs);
    session.Update();
    ASSERT_EQ(Sent<protocol::RunPathActivityModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::RunPathActivityModule>()[0]->path->points.size(), 2u);
    EXPECT_EQ(world.Log().Count("no path from the client in time"), 1u);
}

TEST(FarmScenarioTest, AScenarioFileThatDoesNotFitIsAnErrorNamingTheFile) {
    // The process id in the name keeps test runs at the same time from overwriting each other's
    // file.
    const auto file = std::filesystem::temp_directory_path() / ("scenario-" + std::to_string(::getpid()) + ".json");
    // The three texts fail at different depths: broken JSON, valid JSON without a scene, and a
    // scene entry that lacks its contents.
    for (const char* text : {"{", R"({"player": {"id": 1}, "farmer": {"descId": 1}, "scenes": []})",
                             R"({"player": {"id": 1}, "farmer": {"descId": 1}, "scenes": [{"scene": 1}]})"}) {
        // The stream is a temporary, closed at the end of the statement, so the text is on file
        // before the world reads it. Opening it again replaces the previous case's text.
        std::ofstream(file) << text;
        GameWorldOptions options;
        options.ScenarioFile = file;
        try {
            GameWorld world(options);
            // Reached only if the constructor accepted the file. The failure is recorded and the
            // loop goes on, so the other texts are still tried.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(file.string())) << text;
        }
    }
    std::filesystem::remove(file);
}

TEST(PlayerStateTest, EnergyComesBackOnTheClockUpToItsMaximum) {
    PlayerState player;
    // Energy 2 of at most 5, with one point back every 1000 ms counted from 0. At 2500 two whole
    // intervals have passed, which gives 4.
    player.Energy = EnergyState{2, 5, 0, 0, 1000};
    EXPECT_EQ(player.EnergyAt(2500), 4);
    EXPECT_TRUE(player.SpendEnergy(4, 2500));
    EXPECT_EQ(player.EnergyAt(2500), 0);
    // The half interval already run counts towards the next point.
    EXPECT_EQ(player.EnergyAt(3000), 1);
    // Only 1 point is there at 3000, so spending 2 is refused.
    EXPECT_FALSE(player.SpendEnergy(2, 3000));
    // Far more intervals have passed than there are points to restore, and the result stops at the
    // maximum of 5.
    EXPECT_EQ(player.EnergyAt(100000), 5);
}

TEST(PlayerStateTest, RestoringBooksThePointsAndCarriesThePartOfAnIntervalAlreadyRun) {
    PlayerState player;
    player.Energy = EnergyState{2, 5, 0, 0, 1000};
    // Half an interval gives nothing and must not move the clock. Were it set to 500 here, the
    // next call would leave lastRestore at 2500 and not at 2000.
    EXPECT_EQ(player.RestoreEnergy(500), 0);
    EXPECT_EQ(player.RestoreEnergy(2500), 2);
    EXPECT_EQ(player.Energy.current, 4);
    // The clock moves by whole intervals, 2 x 1000 ms, and not to the time of the call. The
    // remaining 500 ms count towards the next point, which is why one comes back at 3000.
    EXPECT_EQ(player.Energy.lastRestore, 2000);
    EXPECT_EQ(player.RestoreEnergy(3000), 1);
    EXPECT_EQ(player.Energy.lastRestore, 3000) << "full: the clock starts anew";
    EXPECT_EQ(player.RestoreEnergy(9000), 0);
}

TEST(PlayerStateTest, APriceIsTakenWholeFromWalletAndStorageOrNotAtAll) {
    PlayerState player;
    player.Wallet[50001] = 10;
    player.Storage[20001] = 2;
    // The coins would suffice but the stored item is one short. The balance checked next shows
    // that the coins were not taken before the item was found missing.
    EXPECT_FALSE(player.Charge({{50001, 5}, {20001, 3}}));
    EXPECT_EQ(player.Balance(50001), 10);
    // Each line alone fits into the 10 coins, but together they need 12. Lines for the same id
    // have to be added up before the check.
    EXPECT_FALSE(player.Charge({{50001, 6}, {50001, 6}}));
    EXPECT_TRUE(player.Charge({{50001, 5}, {20001, 2}}));
    EXPECT_EQ(player.Balance(50001), 5);
    // An item used up completely loses its entry; it is not kept with a count of zero.
    EXPECT_EQ(player.Storage.count(20001), 0u);
}

}  // namespace
}  // namespace tolvan::testserver
