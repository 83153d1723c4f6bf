// The meadow's herding minigame on the test server: the zone's load spawns the pasture and
// the pen and three sheep in a row across the pasture, and starts the minigame with a first
// progress of 0 of 2. A pushed sheep is surprised for a second, then runs along the client's
// path, never longer than its longest run; a sheep that comes to rest in the pen falls asleep
// there and counts, and the second completes the quest, whose rewards are paid; the minigame
// then rests for its cooldown. Idle sheep wander around the pasture. Every player in the
// meadow herds the same sheep and sees every push and the progress. The server refuses a push
// of anything but an awake, resting sheep of the running minigame, and a path that starts
// elsewhere, leaves the minigame's field or runs too far.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "protocol/AllModules.h"
#include "testserver/game/QuestMinigame.h"
#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr std::int32_t kMeadowGroup = 210020;
constexpr std::int32_t kHerding = 280001;
constexpr std::int32_t kHerdingQuest = 460201;
constexpr std::int32_t kSheepDesc = 290001;
// These are description ids, which the spawns carry in descId, while the sheep and the wasp below
// are given by object id.
constexpr std::int32_t kPasture = 400002, kPen = 400003;
// The two areas take the first object ids, then the sheep, from the row's lowest z up.
constexpr std::int32_t kFirstSheep = 3500003;
// Serves as a target that is not one of the sheep, to show that a push needs an actor of the
// minigame.
constexpr std::int32_t kWasp = 3400001;
constexpr std::int32_t kCoins = 50001;
// The sheep's record: surprised for 1 s before it runs; the herding's cooldown is 120 s.
constexpr std::int64_t kSurpriseMs = 1000;
constexpr std::int64_t kCooldownMs = 120'000;

using Corners = std::vector<std::pair<float, float>>;

// The constructor already travels to the meadow, so each test begins with the minigame started and
// the messages of the load in sent. A test that counts later messages clears them first or leaves
// the meadow again.
class MinigameRulesTest : public SessionTest {
protected:
    MinigameRulesTest() : SessionTest(false) {
        protocol::LoadSceneRequestModule travel;
        travel.sceneGroupId = kMeadowGroup;
        session.Handle(travel);
    }

    void Travel(GameSession& who, std::int32_t sceneGroup) {
        protocol::LoadSceneRequestModule travel;
        travel.sceneGroupId = sceneGroup;
        who.Handle(travel);
    }
    // Home to the farm and back to the meadow.
    void Revisit() {
        // The clearing stands between the two journeys, so that afterwards sent holds the messages
        // of the meadow's load and none from the farm.
        Travel(session, world.Scenario().Scenes().front().sceneGroup);
        sent.clear();
        Travel(session, kMeadowGroup);
    }
    // The sheep's record with some fields changed, for the meadow's next load.
    void ChangeSheep(const nlohmann::json& fields) {
        // Works on a copy: update overwrites the named fields and keeps the others, and the bundle
        // then brings in the whole record. Sheep already in the meadow keep their old values, so
        // Revisit has to follow.
        nlohmann::json sheep = *world.Records().Find(kSheepDesc);
        sheep.update(fields);
        world.Records().AddBundle({{"assets", {{"sheep", sheep}}}});
    }

    // Gives the position at the present clock time, also in the middle of a walk. The object is
    // not checked for null, so the sheep must be in the player's scene.
    float SheepZ(std::int32_t objId) { return session.Scene().Find(objId)->walk.PositionAt(session.Now()).z; }
    // Corners are x and z on the ground, with y always 0. The first one has to be where the sheep
    // stands now, or the server refuses the path.
    void Push(std::int32_t objId, const Corners& corners) {
        std::vector<protocol::Vector3fModule> points;
        for (const auto& [x, z] : corners) points.emplace_back(x, 0.0f, z);
        session.Handle(protocol::MinigameActorPathRequestModule(objId, protocol::PathModule(points)));
    }
    // The sheep runs 4 m west from the pasture (x -5) into the pen (centre x -9.5) and rests.
    void PushIntoThePen(std::int32_t objId) {
        // The path keeps the sheep's own z, so it runs straight west and each sheep stops at its
        // own place. Its end at x -9 lies half a metre from the centre of the pen.
        const float z = SheepZ(objId);
        Push(objId, {{-5.0f, z}, {-9.0f, z}});
        RunOut(objId);
    }
    // Past the surprise and the whole run.
    void RunOut(std::int32_t objId) {
        // Takes two steps, since the run has to begin before its length in time is asked for. For
        // 4 m at 3 m/s the second step is 1333 ms, and the last update brings the sheep to rest,
        // where the pen is judged.
        world.Clock().Advance(kSurpriseMs);
        session.Update();
        world.Clock().Advance(session.Scene().Find(objId)->walk.DurationMs());
        session.Update();
    }
    // Gives one inner list for each message, in the order sent, so {1}, {2} means two messages and
    // not two conditions. On the way it checks that each message belongs to the herding and its
    // quest.
    std::vector<std::vector<std::int32_t>> ProgressSent() const {
        std::vector<std::vector<std::int32_t>> all;
        for (const auto* progress : Sent<protocol::MinigameProgressResponseModule>()) {
            EXPECT_EQ(progress->descId, kHerding);
            EXPECT_EQ(progress->quest->descId, kHerdingQuest);
            all.emplace_back(progress->quest->conditionProgress.begin(), progress->quest->conditionProgress.end());
        }
        return all;
    }
    std::size_t Runs() const { return Sent<protocol::RunPathActivityModule>().size(); }
};

TEST_F(MinigameRulesTest, TheMeadowSpawnsPastureAndPenAndThreeSheepInARowAndStartsTheMinigame) {
    std::vector<std::int32_t> areas;
    // The class name is compared as well, so that only plain spawns count and no spawn of a more
    // special class gets into the list.
    for (const auto* spawn : Sent<protocol::SpawnableObjectSpawnModule>())
        if (std::string(spawn->getClassName()) == "SpawnableObjectSpawnModule") areas.push_back(spawn->descId);
    EXPECT_THAT(areas, ElementsAre(kPasture, kPen));

    const auto sheep = Sent<protocol::MinigameActorSpawnModule>();
    ASSERT_EQ(sheep.size(), 3u);
    for (std::size_t i = 0; i < sheep.size(); ++i) {
        EXPECT_EQ(sheep[i]->objId, kFirstSheep + static_cast<std::int32_t>(i));
        EXPECT_EQ(sheep[i]->descId, kSheepDesc);
        EXPECT_FLOAT_EQ(sheep[i]->position->x, -5.0f);
    }
    // 2 m of pasture radius shared by three: 4/3 m apart, the middle one at the centre.
    EXPECT_NEAR(sheep[0]->position->z, -4.0f / 3.0f, 1e-4f);
    // The row is as long as the pasture is wide, 4 m, and each sheep stands in the middle of its
    // third: -2 + 2/3 = -4/3 for the first, then 0, then 4/3.
    EXPECT_NEAR(sheep[1]->position->z, 0.0f, 1e-4f);
    EXPECT_NEAR(sheep[2]->position->z, 4.0f / 3.0f, 1e-4f);
    EXPECT_THAT(ProgressSent(), ElementsAre(ElementsAre(0)));
    EXPECT_TRUE(session.TheMinigame().IsRunning());
}

TEST_F(MinigameRulesTest, SheepPushedIntoThePenSleepAndCountAndTheSecondCompletesTheQuest) {
    sent.clear();
    const int coins = session.Player().Wallet[kCoins];
    PushIntoThePen(kFirstSheep);
    ASSERT_EQ(Runs(), 1u);
    const auto* run = Sent<protocol::RunPathActivityModule>()[0];
    EXPECT_EQ(run->objId, kFirstSheep);
    EXPECT_FLOAT_EQ(run->speed, 3.0f) << "the sheep's run speed";
    EXPECT_EQ(run->duration, 1333) << "4 m at 3 m/s";
    ASSERT_EQ(Sent<protocol::SleepActivityModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::SleepActivityModule>()[0]->objId, kFirstSheep);
    EXPECT_THAT(ProgressSent(), ElementsAre(ElementsAre(1)));
    EXPECT_FALSE(session.TheMinigame().IsComplete());

    PushIntoThePen(kFirstSheep + 1);
    // Nothing was cleared since the start of the test, so the list holds the messages of both
    // sheep. Each sheep at rest in the pen sends exactly one.
    EXPECT_THAT(ProgressSent(), ElementsAre(ElementsAre(1), ElementsAre(2)));
    EXPECT_TRUE(session.TheMinigame().IsComplete());
    EXPECT_EQ(LastLine(), "minigame quest 460201 complete");
    EXPECT_EQ(session.Player().Wallet[kCoins], coins + 20);
    ASSERT_EQ(Sent<protocol::RewardListResponseModule>().size(), 1u);

    // The third sheep is awake and its path starts where it stands, so only the finished quest can
    // be the reason for the refusal. The number of runs stays at the 2 from before.
    Push(kFirstSheep + 2, {{-5.0f, SheepZ(kFirstSheep + 2)}, {-9.0f, 0.0f}});
    EXPECT_EQ(Runs(), 2u);
    EXPECT_THAT(LastLine(), HasSubstr("not pushed: the minigame is over"));
}

TEST_F(MinigameRulesTest, ARunThatEndsOutsideThePenCountsNothingAndTheSheepMayBePushedAgain) {
    sent.clear();
    const float z = SheepZ(kFirstSheep);
    Push(kFirstSheep, {{-5.0f, z}, {-3.0f, z}});
    RunOut(kFirstSheep);
    EXPECT_TRUE(Sent<protocol::SleepActivityModule>().empty());
    // A run that ends elsewhere sends no progress at all, not even the unchanged 0.
    EXPECT_TRUE(ProgressSent().empty());
    EXPECT_THAT(LastLine(), HasSubstr("minigame actor 3500003 stops at"));
    // The second path starts at x -3, where the first run ended, and not at the sheep's place in
    // the row.
    Push(kFirstSheep, {{-3.0f, z}, {-6.0f, z}});
    RunOut(kFirstSheep);
    EXPECT_EQ(Runs(), 2u);
}

TEST_F(MinigameRulesTest, PushesTheServerDoesNotRunAreRefusedWithTheReason) {
    PushIntoThePen(kFirstSheep);
    const float z = SheepZ(kFirstSheep + 1);
    // The third sheep runs 2 m east; the second is surprised when pushed again.
    Push(kFirstSheep + 2, {{-5.0f, SheepZ(kFirstSheep + 2)}, {-3.0f, SheepZ(kFirstSheep + 2)}});
    // The third sheep's surprise is over and 10 ms of its 666 ms run have passed. The second is
    // pushed only after this, and the clock then stands still, so during the cases one sheep
    // sleeps, one runs and one is surprised.
    world.Clock().Advance(kSurpriseMs + 10);
    session.Update();
    Push(kFirstSheep + 1, {{-5.0f, z}, {-5.0f, z - 2.0f}});
    sent.clear();
    struct Case {
        std::int32_t objId;
        Corners path;
        const char* why;
    };
    // The state of the sheep is judged before its path: the running sheep is only about 3 cm from
    // x -5, and its path starts at -4, yet the answer is that it still runs and not that the path
    // starts elsewhere.
    const std::vector<Case> cases{
        {4242, {{-5.0f, z}, {-9.0f, z}}, "it is no actor of the minigame"},
        {kWasp, {{5.0f, 6.0f}, {3.0f, 6.0f}}, "it is no actor of the minigame"},
        {kFirstSheep, {{-9.0f, -1.33f}, {-11.0f, -1.33f}}, "it sleeps"},
        {kFirstSheep + 2, {{-4.0f, 1.33f}, {-8.0f, 1.33f}}, "it still runs"},
        {kFirstSheep + 1, {{-5.0f, z}, {-9.0f, z}}, "it is surprised"},
    };
    for (const Case& c : cases) {
        Push(c.objId, c.path);
        EXPECT_THAT(LastLine(), HasSubstr("minigame actor " + std::to_string(c.objId) + " not pushed: " + c.why)) << c.why;
    }
    EXPECT_EQ(Runs(), 0u);
    EXPECT_TRUE(ProgressSent().empty());

    // The paths themselves, for the second sheep once it has run and rests.
    RunOut(kFirstSheep + 1);
    // The second sheep ran from z 0 to z -2, so its resting place is read anew. Each path below,
    // apart from the one meant to start elsewhere, begins there.
    const float rest = SheepZ(kFirstSheep + 1);
    // The last path ends only 1 m from its start but is 8 m out and about 8.06 m back. It is
    // refused because the length is measured along the corners, not from start to end.
    const std::vector<Case> paths{
        {kFirstSheep + 1, {}, "the path goes nowhere"},
        {kFirstSheep + 1, {{-5.0f, rest}}, "the path goes nowhere"},
        {kFirstSheep + 1, {{-2.0f, rest}, {-6.0f, rest}}, "the path starts elsewhere"},
        {kFirstSheep + 1, {{-5.0f, rest}, {1.5f, rest}}, "the path leaves the minigame's field"},
        {kFirstSheep + 1, {{-5.0f, rest}, {-13.0f, rest}, {-5.0f, rest + 1.0f}}, "the path runs farther than the actor can"},
    };
    // The second sheep's own run has just been sent, so without this the count of 0 below would
    // fail.
    sent.clear();
    for (const Case& c : paths) {
        Push(c.objId, c.path);
        EXPECT_THAT(LastLine(), HasSubstr("minigame actor " + std::to_string(c.objId) + " not pushed: " + c.why)) << c.why;
    }
    EXPECT_EQ(Runs(), 0u);
}

TEST_F(MinigameRulesTest, APushedSheepIsSurprisedForItsSurpriseDurationBeforeEveryoneSeesItRun) {
    sent.clear();
    const std::int64_t pushed = session.Now();
    const float z = SheepZ(kFirstSheep);
    Push(kFirstSheep, {{-5.0f, z}, {-9.0f, z}});
    EXPECT_EQ(LastLine(), "minigame actor 3500003 is surprised for 1000 ms");
    // One millisecond before the surprise ends nothing may be sent. The next one brings the clock
    // to exactly 1000 ms, which is already enough for the run to start.
    world.Clock().Advance(kSurpriseMs - 1);
    session.Update();
    EXPECT_EQ(Runs(), 0u) << "still surprised";
    EXPECT_FLOAT_EQ(SheepZ(kFirstSheep), z);
    EXPECT_FLOAT_EQ(session.Scene().Find(kFirstSheep)->walk.PositionAt(session.Now()).x, -5.0f) << "it stands";
    world.Clock().Advance(1);
    session.Update();
    ASSERT_EQ(Runs(), 1u);
    EXPECT_EQ(Sent<protocol::RunPathActivityModule>()[0]->startTime, pushed + kSurpriseMs);
    EXPECT_EQ(Sent<protocol::RunPathActivityModule>()[0]->duration, 1333);
}

// The limit in time shortens a run and does not refuse it, unlike a path that is too long, which
// is turned down as a whole.
TEST_F(MinigameRulesTest, NoRunLastsLongerThanTheActorsLongestRun) {
    ChangeSheep({{"maxRunDuration", 1000}});
    Revisit();
    const float z = SheepZ(kFirstSheep);
    Push(kFirstSheep, {{-5.0f, z}, {-6.0f, z}, {-9.0f, z}});
    // The whole log is searched, since the same push also writes that the sheep is surprised and
    // this line need not be the last.
    EXPECT_THAT(world.Log().Lines(), ::testing::Contains("minigame actor 3500003 runs only 1000 ms of its path"));
    world.Clock().Advance(kSurpriseMs);
    session.Update();
    ASSERT_EQ(Runs(), 1u);
    const auto* run = Sent<protocol::RunPathActivityModule>()[0];
    EXPECT_EQ(run->duration, 1000);
    ASSERT_EQ(run->path->points.size(), 3u) << "the first corner, then where a second of running takes it";
    // One second at 3 m/s is 3 m: 1 m to the corner at x -6 and 2 m of the next leg, which ends
    // the run at -8 instead of -9. The corner passed on the way stays in the path, which makes
    // three points.
    EXPECT_NEAR(run->path->points.back().x, -8.0f, 1e-3f);
}

TEST_F(MinigameRulesTest, AfterTheQuestTheMinigameRestsForItsCooldownThenStartsAfresh) {
    PushIntoThePen(kFirstSheep);
    PushIntoThePen(kFirstSheep + 1);
    ASSERT_TRUE(session.TheMinigame().IsComplete());

    // The quest was completed at the present clock time, so this is 119 of the 120 seconds. The
    // load that follows must still find the minigame resting.
    world.Clock().Advance(kCooldownMs - 1000);
    Revisit();
    EXPECT_TRUE(session.TheMinigame().IsResting());
    std::vector<std::int32_t> areas;
    for (const auto* spawn : Sent<protocol::SpawnableObjectSpawnModule>())
        if (std::string(spawn->getClassName()) == "SpawnableObjectSpawnModule") areas.push_back(spawn->descId);
    EXPECT_THAT(areas, ElementsAre(kPasture, kPen)) << "the pasture and the pen only";
    EXPECT_TRUE(Sent<protocol::MinigameActorSpawnModule>().empty());
    EXPECT_TRUE(ProgressSent().empty());
    // The path has fixed numbers because no sheep was spawned: SheepZ would find no object and
    // read through a null pointer.
    Push(kFirstSheep, {{-5.0f, -1.33f}, {-9.0f, -1.33f}});
    EXPECT_THAT(LastLine(), HasSubstr("not pushed: the minigame rests until its cooldown is over"));

    // This completes the 120 seconds exactly, so the cooldown is over at its limit and not only
    // after it. The second visit is needed because the sheep and the first progress come with the
    // meadow's load.
    world.Clock().Advance(1000);
    Revisit();
    EXPECT_TRUE(session.TheMinigame().IsRunning());
    EXPECT_EQ(Sent<protocol::MinigameActorSpawnModule>().size(), 3u);
    EXPECT_THAT(ProgressSent(), ElementsAre(ElementsAre(0)));
}

TEST_F(MinigameRulesTest, IdleSheepWanderAroundThePastureAndMayBePushedFromWhereTheyWent) {
    // A chance of 1 takes the luck out of the test, as each idle sheep then has to move. The
    // radius of 1 m gives the limit checked below.
    ChangeSheep({{"idleMoveChance", 1.0f}, {"idleMoveRadius", 1.0f}});
    Revisit();
    sent.clear();
    world.Clock().Advance(1000);
    session.Update();
    const auto moves = Sent<protocol::FollowPathActivityModule>();
    ASSERT_EQ(moves.size(), 3u) << "each sheep, as its chance is 1";
    const auto* move = moves[0];
    EXPECT_EQ(move->objId, kFirstSheep);
    const auto& to = move->path->points.back();
    // Adding 5 and 4/3 subtracts the first sheep's place in the row, (-5, -4/3), so this is the
    // distance from there to the end of its walk.
    EXPECT_LE(std::hypot(to.x + 5.0f, to.z + 4.0f / 3.0f), 1.0f) << "within its idle radius of where it grazed";
    // Only the clock moves here, without an update, so no new walk can begin. The position is
    // worked out from the walk and the time.
    world.Clock().Advance(move->duration);
    const auto there = session.Scene().Find(kFirstSheep)->walk.PositionAt(session.Now());
    EXPECT_NEAR(there.x, to.x, 1e-3f);
    Push(kFirstSheep, {{there.x, there.z}, {there.x - 3.0f, there.z}});
    EXPECT_THAT(LastLine(), HasSubstr("is surprised"));
}

TEST_F(MinigameRulesTest, EveryoneInTheMeadowHerdsTheSameSheepAndSeesThePushesAndTheProgress) {
    std::vector<std::unique_ptr<protocol::IModule>> seenByOther;
    GameSession other(world, nullptr);
    // The module is only lent for the duration of the call, so a copy is kept.
    other.SetOutbox([&](const protocol::IModule& module) { seenByOther.push_back(module.clone()); });
    other.SetFarmSize(30);
    other.Start();
    PushIntoThePen(kFirstSheep);
    // Drops what the other player got at its login on the farm, so that the counts below cover its
    // arrival in the meadow alone.
    seenByOther.clear();
    Travel(other, kMeadowGroup);
    // Counts at the moment of the call, as it refers to the list itself. Comparing the class info
    // counts exactly this class and none derived from it.
    const auto count = [&](const protocol::ClassInfo& info) {
        return std::count_if(seenByOther.begin(), seenByOther.end(),
                             [&](const auto& m) { return &m->getClassInfo() == &info; });
    };
    EXPECT_EQ(count(protocol::MinigameActorSpawnModule::kInfo), 3);
    EXPECT_EQ(count(protocol::SleepActivityModule::kInfo), 1) << "the sheep asleep in the pen";
    const protocol::MinigameProgressResponseModule* first = nullptr;
    // The loop keeps the last progress message it finds. A newcomer must be told the present
    // state, 1 sheep in the pen, and not start from 0.
    for (const auto& module : seenByOther)
        if (const auto* progress = protocol::moduleCast<protocol::MinigameProgressResponseModule>(module.get())) first = progress;
    ASSERT_NE(first, nullptr);
    EXPECT_THAT(first->quest->conditionProgress, ElementsAre(1));

    // The other player pushes the second sheep; both see it run and count.
    sent.clear();
    seenByOther.clear();
    const int coins = session.Player().Wallet[kCoins], otherCoins = other.Player().Wallet[kCoins];
    const float z = SheepZ(kFirstSheep + 1);
    std::vector<protocol::Vector3fModule> path{{-5.0f, 0.0f, z}, {-9.0f, 0.0f, z}};
    // Push would send the request through the fixture's own session, so the other player's path is
    // handed over directly.
    other.Handle(protocol::MinigameActorPathRequestModule(kFirstSheep + 1, protocol::PathModule(path)));
    // Only the first player's session is updated here, yet the other one also gets the run, the
    // progress and the coins, because the minigame belongs to the world and not to a session.
    RunOut(kFirstSheep + 1);
    EXPECT_EQ(Runs(), 1u);
    EXPECT_EQ(count(protocol::RunPathActivityModule::kInfo), 1);
    EXPECT_THAT(ProgressSent(), ElementsAre(ElementsAre(2)));
    EXPECT_EQ(count(protocol::MinigameProgressResponseModule::kInfo), 1);
    // Both players receive the full 20 coins; the reward is not divided between them.
    EXPECT_EQ(session.Player().Wallet[kCoins], coins + 20);
    EXPECT_EQ(other.Player().Wallet[kCoins], otherCoins + 20);
    EXPECT_EQ(other.Scene().Find(kFirstSheep + 1)->walk.Destination().x, -9.0f);
}

TEST_F(MinigameRulesTest, APlayerWhoComesWhileASheepRunsSeesTheRestOfItsRun) {
    const float z = SheepZ(kFirstSheep);
    Push(kFirstSheep, {{-5.0f, z}, {-9.0f, z}});
    // The run began 1000 ms after the push, so 666 of its 1333 ms have passed when the other
    // player arrives, and the sheep is near x -7.
    world.Clock().Advance(kSurpriseMs + 666);
    session.Update();
    std::vector<std::unique_ptr<protocol::IModule>> seen;
    GameSession other(world, nullptr);
    other.SetOutbox([&](const protocol::IModule& module) { seen.push_back(module.clone()); });
    other.Start();
    Travel(other, kMeadowGroup);
    const protocol::RunPathActivityModule* run = nullptr;
    for (const auto& module : seen)
        if (const auto* typed = protocol::moduleCast<protocol::RunPathActivityModule>(module.get())) run = typed;
    ASSERT_NE(run, nullptr);
    // The newcomer does not get the original run but one that starts now at the sheep's present
    // position. With the old start time and the shortened path the sheep would appear too far
    // ahead.
    EXPECT_EQ(run->startTime, session.Now());
    EXPECT_NEAR(run->path->points.front().x, -7.0f, 0.01f) << "half way, 2 m in 666 ms at 3 m/s";
    EXPECT_FLOAT_EQ(run->path->points.back().x, -9.0f);
    // 1333 - 666 leaves 667 ms; the small tolerance allows for the rounding to whole milliseconds.
    EXPECT_NEAR(run->duration, 667, 2);
}

TEST_F(MinigameRulesTest, AFarmWithoutAMinigameRefusesEveryPush) {
    protocol::LoadSceneRequestModule home;
    // The scenario's first scene is the farm. Leaving the meadow must also take the session out of
    // the minigame that the constructor's journey started.
    home.sceneGroupId = world.Scenario().Scenes().front().sceneGroup;
    session.Handle(home);
    EXPECT_FALSE(session.TheMinigame().IsRunning());
    Push(kFirstSheep, {{-5.0f, 0.0f}, {-9.0f, 0.0f}});
    // The reason differs from that of a resting minigame: here there is none at all, and this is
    // answered before the object id or the path matters.
    EXPECT_THAT(LastLine(), HasSubstr("not pushed: no minigame runs here"));
}

}  // namespace
}  // namespace tolvan::testserver
