// Actors walking the server's timed paths: how a server path is re-joined from where the
// actor stands, and the walk a run-path or follow-path message starts, sampled at server
// times until the actor arrives.

#include "avatars/ActorView.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "avatars/ActorAnimatorRig.h"
#include "avatars/ActorMovementBehaviour.h"
#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "avatars/records/FarmerDesc.h"
#include "client/ClientTypes.h"
#include "core/Account.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "engine/ui/UiPresenter.h"
#include "net/time/ServerTime.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/FollowPathActivityModule.h"
#include "protocol/RunPathActivityModule.h"
#include "protocol/TeleportResponseModule.h"
#include "support/LogCapture.h"
#include "world/frontend/FrontEnd.h"
#include "world/navigation/ClientPathfinding.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

// The player id of the account. A farmer spawned with it can be the own one; the others here use
// 555.
constexpr int64_t kMyId = 1001;

// Turns corners into the message's path, in the same order; an empty list gives a path without
// points.
protocol::PathModule PathOf(const std::vector<engine::Vector3>& corners) {
    protocol::PathModule path;
    for (const engine::Vector3& c : corners) path.points.emplace_back(c.x, c.y, c.z);
    return path;
}

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Time comes from a manual clock that player.RunFor advances in frames of a given length, so a
// test decides at which moments a walk is sampled. Messages go through ObjView::Dispatch to the
// view registered under their id.
class ActorViewTest : public ::testing::Test {
protected:
    // player is built from clock, which works because clock is declared before it: members are
    // initialised in the order of their declaration.
    ActorViewTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {}

    void SetUp() override {
        RegisterClientTypes();
        FrontEnd::RegisterObjectViewHandlers();
        ServerTime::Reset();
        Game::Account().MyPlayerId = kMyId;
        desc = std::make_shared<FarmerDesc>();
        desc->id = 100001;
        // Walk speed 3 and run speed 5. Their mean, 4, separates the two states for a run-path
        // message: 2.5 is a walk, 4.5 a run.
        desc->actorStats = {3.0f, 5.0f};
    }
    // The presenter is switched off first: the stream that some tests give it is local to the test
    // body and is already gone when TearDown runs.
    void TearDown() override {
        engine::UiPresenter::Disable();
        ObjViewRegistry::Instance().DestroyAllViews();
        Game::PlayersInScene().clear();
        Game::ViewsInScene().clear();
        Game::Me().Reset();
        ServerTime::Reset();
    }

    // Brings a farmer in as the server does, with OnSpawn followed by OnStateSync. An animator is
    // added only on request, and then before the FarmerView; tests that read triggers need it.
    FarmerView* Spawn(int32_t objId, int64_t playerId, const engine::Vector3& at, bool animated = false) {
        engine::GameObject* object = engine::GameObject::Create("Farmer " + std::to_string(objId));
        if (animated) tolvan::testing::AddActorAnimator(*object);
        auto* view = object->AddComponent<FarmerView>();
        view->ObjDesc = desc;
        ObjViewRegistry::Instance().RegisterView(objId, view);
        protocol::FarmerSpawnModule spawn;
        spawn.objId = objId;
        spawn.playerId = playerId;
        spawn.position = protocol::Vector3fModule(at.x, at.y, at.z);
        view->OnSpawn(spawn);
        view->OnStateSync(spawn);
        return view;
    }

    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
    std::shared_ptr<FarmerDesc> desc;
    // Captures from the fixture's construction on, so messages logged during a spawn count as
    // well.
    tolvan::testing::LogCapture log;
};

// A server path and the walk expected from where the actor stands. factor is the length of the new
// walk over the length of the server's path, with a length of 0 counted as 0.1.
struct RejoinCase {
    const char* name;
    engine::Vector3 actor;
    std::vector<engine::Vector3> server;
    std::vector<engine::Vector3> expected;
    float factor;
    bool identicalStart;
};

class ActorViewRejoinTest : public ActorViewTest, public ::testing::WithParamInterface<RejoinCase> {};

TEST_P(ActorViewRejoinTest, RejoinsTheServerPathFromTheActor) {
    const RejoinCase& c = GetParam();
    FarmerView* actor = Spawn(7, 555, c.actor);
    // GetPath3D writes its factor here; the starting 1.0 differs from every expected factor, so a
    // value left untouched would be noticed.
    float factor = 1.0f;
    protocol::List<protocol::Vector3fModule> points = PathOf(c.server).points;
    const std::vector<engine::Vector3> corners = actor->GetPath3D(points, factor);
    // Has to stop the test on a mismatch, since the loop indexes c.expected by the size of
    // corners.
    ASSERT_EQ(corners.size(), c.expected.size());
    for (std::size_t i = 0; i < corners.size(); ++i) ExpectNear(corners[i], c.expected[i]);
    EXPECT_NEAR(factor, c.factor, 1e-4f);
    // Compared with the flag instead of just expected, so the error must also be absent in the
    // cases with a real distance to walk.
    EXPECT_EQ(log.Contains(engine::LogType::Error, "Identical start points"), c.identicalStart);
}

// The walk joins at the nearest corner, or at the one after it when the actor is already past.
// Past means that the next corner is no farther from the actor than the segment is long: in
// PastTheNearest 3.04 against 4, so it joins at corner 1; in TieGoesToTheLater 45.28 against 45,
// so it does not skip. In OnACorner both are equal, which counts as past.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActorViewRejoinTest,
    ::testing::Values(
        // The nearest corner is the last: a walk from the actor to it.
        RejoinCase{"NearestIsLast",
                   {10, 0, 1},
                   {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}},
                   {{10, 0, 1}, {8, 0, 0}},
                   2.2360680f / 8.0f,
                   false},
        // One point: L is 0, so the factor is the new length over 0.1.
        RejoinCase{"OnePoint", {0, 0, 0}, {{3, 0, 4}}, {{0, 0, 0}, {3, 0, 4}}, 50.0f, false},
        // Standing on corner 1 of three goes on with corner 2; the height is the corner's.
        RejoinCase{"OnACorner",
                   {4, 0.2f, 0},
                   {{0, 0, 0}, {4, 0.2f, 0}, {4, 0, 3}},
                   {{4, 0.2f, 0}, {4, 0, 3}},
                   3.0066593f / (4.0049969f + 3.0066593f),
                   false},
        // On the last corner: a walk of length 0, logged and walked all the same.
        RejoinCase{"OnTheLastCorner", {4, 0, 0}, {{0, 0, 0}, {4, 0, 0}}, {{4, 0, 0}, {4, 0, 0}}, 0.1f / 4.0f, true},
        // Two corners at the same distance: the later one is the nearest; the actor is not
        // past it (the next corner is farther than the segment), so the walk goes there.
        RejoinCase{"TieGoesToTheLater",
                   {5, 0, 5},
                   {{0, 0, 5}, {10, 0, 5}, {10, 0, 50}},
                   {{5, 0, 5}, {10, 0, 5}, {10, 0, 50}},
                   50.0f / 55.0f,
                   false},
        // Between corners 0 and 1 and nearer to 0: already past 0, the walk joins at 1.
        RejoinCase{"PastTheNearest",
                   {1, 0, 0.5f},
                   {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}},
                   {{1, 0, 0.5f}, {4, 0, 0}, {4, 0, 4}},
                   (3.0413813f + 4.0f) / 8.0f,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActorViewTest, RunPathWalksTheActorAtServerTimesUntilItArrives) {
    engine::UiPresenter::Reset();
    std::ostringstream shown;
    engine::UiPresenter::Enable(shown);
    FarmerView* actor = Spawn(7, 555, {0, 0, 0});
    int started = 0;
    int stopped = 0;
    // Subscribed before the message is dispatched, because the start is signalled during the
    // dispatch itself.
    actor->Movement()->OnMovementStarted.Subscribe([&] { ++started; });
    actor->Movement()->OnMovementStopped.Subscribe([&] { ++stopped; });

    // 5 units at 2.5 units per second: two seconds, a walk (below the mean of 3 and 5).
    ObjView::Dispatch(protocol::RunPathActivityModule(7, 0, 2.5f, 2000, PathOf({{0, 0, 0}, {3, 0, 4}})), 7);
    // No frame has run yet: the state and the start event follow from the message at once.
    EXPECT_EQ(actor->State(), ActorState::Walking);
    EXPECT_EQ(started, 1);
    // One of two seconds is 2.5 of the 5 units, which is (1.5, 2.0) on the way to (3, 4).
    player.RunFor(1.0, 0.1);
    // Halfway, give or take the whole milliseconds of the clock.
    EXPECT_NEAR(actor->Position().x, 1.5f, 0.01f);
    EXPECT_NEAR(actor->Position().z, 2.0f, 0.01f);
    // 2.2 s in all, past the end of the walk, so the arrival has been handled.
    player.RunFor(1.2, 0.1);
    // The height is replaced by 0 on purpose; only the place on the ground is compared.
    ExpectNear({actor->Position().x, 0, actor->Position().z}, {3, 0, 4});
    EXPECT_EQ(actor->State(), ActorState::Idle);
    EXPECT_EQ(stopped, 1);
    // Presents the frame before the stream is read, so that the arrival line is in it.
    engine::UiPresenter::PresentFrame();
    EXPECT_NE(shown.str().find("world: actor 7 arrived at (3.0, 4.0)"), std::string::npos) << shown.str();
}

TEST_F(ActorViewTest, ASlowFrameRateStillEndsTheWalkWhereThePathEnds) {
    FarmerView* actor = Spawn(7, 555, {0, 0, 0});
    ObjView::Dispatch(protocol::RunPathActivityModule(7, 0, 2.5f, 2000, PathOf({{0, 0, 0}, {3, 0, 4}})), 7);
    // Frames 0.7 s apart: the last one on the path is at 70 %, the next one past its end.
    player.RunFor(2.2, 0.7);
    EXPECT_EQ(actor->State(), ActorState::Idle);
    // Had the arrival only stopped the walk, the actor would stand at 70 %, at (2.1, 2.8), instead
    // of the last corner.
    ExpectNear({actor->Position().x, 0, actor->Position().z}, {3, 0, 4});
}

TEST_F(ActorViewTest, RunPathFasterThanTheMeanIsARun) {
    FarmerView* actor = Spawn(7, 555, {0, 0, 0});
    ObjView::Dispatch(protocol::RunPathActivityModule(7, 0, 4.5f, 0, PathOf({{0, 0, 0}, {0, 0, 9}})), 7);
    // 4.5 is above the mean of 4, so the same kind of message that gives a walk at 2.5 gives a run
    // here.
    EXPECT_EQ(actor->State(), ActorState::Running);
}

TEST_F(ActorViewTest, FollowPathWalksAtTheWalkSpeedAndTellsItsListeners) {
    FarmerView* actor = Spawn(7, 555, {0, 0, 0});
    int told = 0;
    actor->OnFollowPathActivity.Subscribe([&] { ++told; });
    ObjView::Dispatch(protocol::FollowPathActivityModule(7, PathOf({{0, 0, 0}, {6, 0, 0}}), 0, 0), 7);
    EXPECT_EQ(told, 1);
    // Stops the test when there is no path, since the next two lines dereference it.
    ASSERT_TRUE(actor->Movement()->CurrentPath());
    // The speed is the 3.0 of actorStats, so the 6 units take 2 s.
    EXPECT_FLOAT_EQ(actor->Movement()->CurrentPath()->SpeedInMeterPerSec(), 3.0f);
    EXPECT_FLOAT_EQ(actor->Movement()->CurrentPath()->DurationInSecs(), 2.0f);
}

TEST_F(ActorViewTest, TheOwnFarmerNeverFollowsServerPaths) {
    FarmerView* me = Spawn(1, kMyId, {0, 0, 0});
    Game::Me() = me;  // what the level controller does when it possesses the farmer
    // The rest of the test depends on this: the same messages would set any other farmer walking.
    ASSERT_TRUE(me->IsMe());
    int told = 0;
    me->OnFollowPathActivity.Subscribe([&] { ++told; });
    ObjView::Dispatch(protocol::RunPathActivityModule(1, 0, 2.5f, 0, PathOf({{0, 0, 0}, {3, 0, 4}})), 1);
    ObjView::Dispatch(protocol::FollowPathActivityModule(1, PathOf({{0, 0, 0}, {3, 0, 4}}), 0, 0), 1);
    player.RunFor(2.0, 0.1);
    // Two messages came and the listeners were told once: a follow-path message is still announced
    // for the own farmer, though it is not walked.
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(me->Movement()->IsWalking());
    ExpectNear(me->Position(), {0, 0, 0});
}

// Three ways for a path to be unwalkable: no points, a speed of 0 and no path object. Each has to
// be turned away without a change of state or place.
TEST_F(ActorViewTest, PathsThatCannotBeWalkedAreRefusedAndTheActorStays) {
    FarmerView* actor = Spawn(7, 555, {1, 0, 1});
    ObjView::Dispatch(protocol::RunPathActivityModule(7, 0, 2.5f, 0, protocol::PathModule()), 7);
    ObjView::Dispatch(protocol::RunPathActivityModule(7, 0, 0.0f, 0, PathOf({{1, 0, 1}, {5, 0, 1}})), 7);
    protocol::RunPathActivityModule noPath(7, 0, 2.5f, 0, PathOf({}));
    // The constructor takes a path, so the missing one is made by clearing the member afterwards.
    noPath.path = nullptr;
    ObjView::Dispatch(noPath, 7);
    // A second of frames gives a walk that was wrongly started the time to show itself.
    player.RunFor(1.0, 0.1);
    EXPECT_FALSE(actor->Movement()->IsWalking());
    EXPECT_EQ(actor->State(), ActorState::Idle);
    ExpectNear(actor->Position(), {1, 0, 1});
}

// A walk to (10, 0, 0) at 2.5 units per second: four seconds, at walking pace.
protocol::RunPathActivityModule WalkEast(int32_t objId) {
    // The 4000 is the walk's time in milliseconds, 10 units over 2.5 per second.
    return protocol::RunPathActivityModule(objId, 0, 2.5f, 4000, PathOf({{0, 0, 0}, {10, 0, 0}}));
}

TEST_F(ActorViewTest, AnActorThatJoinsMidPathTakesAsLongAsTheWholeServerPath) {
    // The server's walk started at the first corner; the actor stands halfway to the second.
    FarmerView* actor = Spawn(7, 555, {4, 0, 0});
    // The nearest corner search meets a tie here, 4 units to either of the first two, and the
    // later corner wins. The walk is therefore (4, 0, 0), (8, 0, 0), (8, 0, 4).
    ObjView::Dispatch(protocol::RunPathActivityModule(7, 0, 2.0f, 6000, PathOf({{0, 0, 0}, {8, 0, 0}, {8, 0, 4}})), 7);
    // 8 of the path's 12 units are left, walked in the 6 s the whole path takes at 2.
    ASSERT_TRUE(actor->Movement()->CurrentPath());
    // The factor is 8 / 12, which lowers the speed from 2 to about 1.33 units per second; 8 units
    // at that speed take 6 s.
    EXPECT_NEAR(actor->Movement()->CurrentPath()->DurationInSecs(), 6.0f, 0.002f);
    EXPECT_EQ(actor->State(), ActorState::Walking);
    player.RunFor(3.0, 0.1);
    // After 3 s 4 of the 8 units are done, which is exactly the corner at (8, 0, 0).
    EXPECT_NEAR(actor->Position().x, 8.0f, 0.02f);
    EXPECT_NEAR(actor->Position().z, 0.0f, 0.02f);
    // 6.2 s in all, just past the six seconds of the walk.
    player.RunFor(3.2, 0.1);
    ExpectNear({actor->Position().x, 0, actor->Position().z}, {8, 0, 4});
    EXPECT_EQ(actor->State(), ActorState::Idle);
}

TEST_F(ActorViewTest, APathReplacedMidWalkIsWalkedFromWhereTheActorIsWithTheTriggerOfANewPaceOnly) {
    // Spawned with an animator, since the test reads back which triggers were written.
    FarmerView* actor = Spawn(7, 555, {0, 0, 0}, true);
    int started = 0;
    int stopped = 0;
    actor->Movement()->OnMovementStarted.Subscribe([&] { ++started; });
    actor->Movement()->OnMovementStopped.Subscribe([&] { ++stopped; });
    ObjView::Dispatch(WalkEast(7), 7);
    player.RunFor(1.0, 0.1);
    EXPECT_NEAR(actor->Position().x, 2.5f, 0.02f);

    // Another walk at the same pace: no trigger, no stop.
    ObjView::Dispatch(protocol::RunPathActivityModule(7, 0, 2.5f, 0, PathOf({{2.5f, 0, 0}, {2.5f, 0, 5}})), 7);
    // The writes are listed from the spawn on, so the single entry belongs to the first walk and
    // the second one added nothing.
    EXPECT_EQ(tolvan::testing::ParameterWrites(*actor->Animator()), std::vector<std::string>{"SetTrigger TriggerWalk"});
    player.RunFor(1.0, 0.1);
    // x has to stay at 2.5 while z grows: the new path starts where the old walk was broken off,
    // without a jump back.
    EXPECT_NEAR(actor->Position().x, 2.5f, 0.05f);
    EXPECT_NEAR(actor->Position().z, 2.5f, 0.05f);

    // Then a run: its trigger fires.
    ObjView::Dispatch(protocol::RunPathActivityModule(7, 0, 4.5f, 0, PathOf({{2.5f, 0, 2.5f}, {2.5f, 0, 10}})), 7);
    EXPECT_EQ(actor->State(), ActorState::Running);
    // Each of the three paths signals a start, also the one at an unchanged pace, while a replaced
    // walk does not count as stopped.
    EXPECT_EQ(started, 3);
    EXPECT_EQ(stopped, 0);
    // 7.5 units at 4.5 per second take about 1.67 s, so the run is over within these two seconds.
    player.RunFor(2.0, 0.1);
    ExpectNear({actor->Position().x, 0, actor->Position().z}, {2.5f, 0, 10});
    EXPECT_EQ(actor->State(), ActorState::Idle);
    EXPECT_EQ(stopped, 1);
    // The whole history: one trigger for each change of pace and one for the arrival.
    EXPECT_EQ(tolvan::testing::ParameterWrites(*actor->Animator()),
              (std::vector<std::string>{"SetTrigger TriggerWalk", "SetTrigger TriggerRun", "SetTrigger TriggerIdle"}));
}

TEST_F(ActorViewTest, APathWithoutPointsIsLoggedAndTheWalkUnderWayGoesOn) {
    FarmerView* actor = Spawn(7, 555, {0, 0, 0});
    ObjView::Dispatch(WalkEast(7), 7);
    player.RunFor(0.5, 0.1);
    // Both kinds of path message are tried without points, and neither may touch the walk that
    // began half a second ago.
    ObjView::Dispatch(protocol::RunPathActivityModule(7, 0, 2.5f, 0, protocol::PathModule()), 7);
    ObjView::Dispatch(protocol::FollowPathActivityModule(7, protocol::PathModule(), 0, 0), 7);
    // Exactly two, one for each empty path; a warning from the spawn or the first walk would raise
    // the count.
    EXPECT_EQ(log.Messages(engine::LogType::Warning).size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "a walk without points; ignored"));
    EXPECT_EQ(actor->State(), ActorState::Walking);
    // 4.2 s in all, just past the four seconds of the walk. A walk restarted by the empty messages
    // would not have arrived yet.
    player.RunFor(3.7, 0.1);
    ExpectNear({actor->Position().x, 0, actor->Position().z}, {10, 0, 0});
    EXPECT_EQ(actor->State(), ActorState::Idle);
}

TEST_F(ActorViewTest, ATeleportEndsTheWalkWhereTheServerPutTheActor) {
    engine::UiPresenter::Reset();
    std::ostringstream shown;
    engine::UiPresenter::Enable(shown);
    FarmerView* actor = Spawn(7, 555, {0, 0, 0});
    int stopped = 0;
    actor->Movement()->OnMovementStopped.Subscribe([&] { ++stopped; });
    ObjView::Dispatch(WalkEast(7), 7);
    player.RunFor(1.0, 0.1);
    ObjView::Dispatch(protocol::TeleportResponseModule(7, protocol::Vector3fModule(5, 0, 5)), 7);
    // Long enough for the old walk to have reached (10, 0, 0), so one that had survived the
    // teleport would have moved the actor away from (5, 0, 5).
    player.RunFor(4.0, 0.1);
    ExpectNear(actor->Position(), {5, 0, 5});
    EXPECT_EQ(actor->State(), ActorState::Idle);
    EXPECT_FALSE(actor->Movement()->IsWalking());
    // The teleport signals one stop, and nothing follows when the old walk's time runs out.
    EXPECT_EQ(stopped, 1);
    engine::UiPresenter::PresentFrame();
    // The arrival line is kept for walks that reach their end; this one was cut short.
    EXPECT_EQ(shown.str().find("arrived"), std::string::npos) << shown.str();
}

TEST_F(ActorViewTest, TheDisplayShowsTheActorsStateChangesAndWhereItIsEachSecondOfItsWalk) {
    engine::UiPresenter::Reset();
    std::ostringstream shown;
    engine::UiPresenter::Enable(shown);
    Spawn(7, 555, {0, 0, 0});
    ObjView::Dispatch(WalkEast(7), 7);
    // Half a second more than the walk takes, so that a position line wrongly written after the
    // arrival would appear.
    player.RunFor(4.5, 0.1);
    engine::UiPresenter::PresentFrame();
    const std::string text = shown.str();
    std::size_t at = 0;
    // A line a second of the four-second walk, between its start and its end.
    for (const char* line : {"world: actor 7 Idle → Walking at (0.0, 0.0)", "world: actor 7 Walking at (2.",
                             "world: actor 7 Walking at (5.", "world: actor 7 Walking at (7.",
                             "world: actor 7 Walking → Idle at (10.0, 0.0)", "world: actor 7 arrived at (10.0, 0.0)"}) {
        // Each search begins where the last line was found, so the lines must come in this order.
        // The position lines are matched up to the decimal point because the clock's whole
        // milliseconds can shift the digit behind it.
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after " << at << " in\n" << text;
        at = found;
    }
    // Does not hit the line of the state change, which has the arrow and the new state between
    // "Walking" and the place.
    EXPECT_EQ(text.find("Walking at (10.0"), std::string::npos) << "no position line once it stands";
}

TEST_F(ActorViewTest, AFrozenActorIsMovedButNeverTurned) {
    // Set on the shared description before the spawn, so the farmer has it from the start.
    desc->FreezeRotation = true;
    FarmerView* actor = Spawn(7, 555, {0, 0, 0});
    ObjView::Dispatch(WalkEast(7), 7);
    player.RunFor(1.0, 0.1);
    // Shows that the actor did walk; without this check an actor standing still would pass the one
    // on the rotation.
    EXPECT_GT(actor->Position().x, 2.0f);
    EXPECT_FLOAT_EQ(engine::Quaternion::Angle(actor->transform()->rotation(), engine::Quaternion::identity), 0.0f);
}

// A trigger set and not taken would fire whenever the state machine next reaches a state that
// listens for it: at the end of each frame the farmer drops its harvest and idle triggers, and
// only those; a fishing farmer's behaviours own the triggers and keep them.
TEST_F(ActorViewTest, AHarvestOrIdleTriggerNothingTookIsDroppedAtTheFrameEndUnlessTheFarmerFishes) {
    // Both passes run the same steps, and the expected value of the two dropped triggers is the
    // fishing flag itself.
    for (const bool fishing : {false, true}) {
        SCOPED_TRACE(fishing ? "fishing" : "not fishing");
        FarmerView* farmer = Spawn(7, 555, {0, 0, 0}, true);
        farmer->GetMovement()->IsFishing = fishing;
        engine::Animator* animator = farmer->Animator();
        player.RunFor(0.1, 0.1);
        // Walk is the control: it must survive the frame end in both passes, which shows that the
        // farmer does not clear all its triggers.
        for (const int32_t trigger : {AnimHashes::Harvest, AnimHashes::Idle, AnimHashes::Walk})
            animator->SetTrigger(trigger);
        // Exactly one frame, so what is read next is the state its end left behind. GetBool tells
        // whether a trigger is still set.
        player.RunFor(0.1, 0.1);
        EXPECT_EQ(animator->GetBool(AnimHashes::Harvest), fishing);
        EXPECT_EQ(animator->GetBool(AnimHashes::Idle), fishing);
        EXPECT_TRUE(animator->GetBool(AnimHashes::Walk)) << "another trigger is left to the state machine";
        // The next pass spawns a farmer under the same id 7, so the views and the scene's records
        // are cleared within the loop and not only in TearDown.
        ObjViewRegistry::Instance().DestroyAllViews();
        Game::PlayersInScene().clear();
        Game::Me().Reset();
    }
}

// One pose method, called through a member pointer, with the animator writes it must make, in
// order, and the state the farmer must have afterwards.
struct PoseCase {
    const char* name;
    void (ActorMovementBehaviour::*pose)();
    bool withTool;
    std::vector<std::string> writes;
    ActorState after;
};

class ActorPoseTest : public ActorViewTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(ActorPoseTest, APoseFiresTheTriggerOfWhatTheFarmerHoldsAndSetsItsState) {
    const PoseCase& c = GetParam();
    FarmerView* farmer = Spawn(7, 555, {0, 0, 0}, true);
    // HANDS stands for empty hands here and selects the NoTool triggers.
    farmer->CurrentToolType = c.withTool ? ToolType::AXE : ToolType::HANDS;
    // None of the poses sets Talking, so a pose that finds it unchanged has left the state alone;
    // starting from Idle would hide that for the poses that end in Idle.
    farmer->SetState(ActorState::Talking);
    (farmer->Movement()->*c.pose)();
    // Compares the full list, so a reset that is missing, doubled or made after the set fails as
    // well. It also means that the spawn and SetState must not write to the animator.
    EXPECT_EQ(tolvan::testing::ParameterWrites(*farmer->Animator()), c.writes);
    EXPECT_EQ(farmer->State(), c.after);
}

// The resets that opening the friend UI makes before its own trigger. Both the NoTool and the
// WithTool variant are listed, because the tool may have changed since one of them was set.
const std::vector<std::string> kIdleResets = {"ResetTrigger TriggerIdleFromFriendUiNoTool",
                                              "ResetTrigger TriggerIdleFromFriendUiWithTool",
                                              "ResetTrigger TriggerSleepNoTool",
                                              "ResetTrigger TriggerSleepWithTool",
                                              "ResetTrigger TriggerIdleFromSleepingNoTool",
                                              "ResetTrigger TriggerIdleFromSleepingWithTool"};

// Takes the list by value and appends to the copy, so kIdleResets itself stays as it is.
std::vector<std::string> Then(std::vector<std::string> first, const std::string& last) {
    first.push_back(last);
    return first;
}

// Sitting and sleeping first reset both triggers for getting up, so that one left over cannot end
// the pose at once. Getting up from either fires its trigger but keeps the state, whereas coming
// back from the friend UI or the world map sets Idle.
INSTANTIATE_TEST_SUITE_P(
    Poses, ActorPoseTest,
    ::testing::Values(PoseCase{"SitWithTool",
                               &ActorMovementBehaviour::TransitionToSitting,
                               true,
                               {"ResetTrigger TriggerIdleFromSittingNoTool",
                                "ResetTrigger TriggerIdleFromSittingWithTool", "SetTrigger TriggerSitWithTool"},
                               ActorState::Sitting},
                      PoseCase{"SitNoTool",
                               &ActorMovementBehaviour::TransitionToSitting,
                               false,
                               {"ResetTrigger TriggerIdleFromSittingNoTool",
                                "ResetTrigger TriggerIdleFromSittingWithTool", "SetTrigger TriggerSitNoTool"},
                               ActorState::Sitting},
                      PoseCase{"Sleep",
                               &ActorMovementBehaviour::TransitionToSleeping,
                               false,
                               {"ResetTrigger TriggerIdleFromSleepingNoTool",
                                "ResetTrigger TriggerIdleFromSleepingWithTool", "SetTrigger TriggerSleepNoTool"},
                               ActorState::Sleeping},
                      PoseCase{"UpFromSittingKeepsTheState",
                               &ActorMovementBehaviour::TransitionToIdleFromSitting,
                               true,
                               {"SetTrigger TriggerIdleFromSittingWithTool"},
                               ActorState::Talking},
                      PoseCase{"UpFromSleepingKeepsTheState",
                               &ActorMovementBehaviour::TransitionToIdleFromSleeping,
                               false,
                               {"SetTrigger TriggerIdleFromSleepingNoTool"},
                               ActorState::Talking},
                      PoseCase{"WorldMap",
                               &ActorMovementBehaviour::TriggerOpenWorldMapUi,
                               true,
                               {"SetTrigger TriggerOpenWorldMapWithTool"},
                               ActorState::OpeningWorldMap},
                      PoseCase{"FriendUi", &ActorMovementBehaviour::TriggerOpenFriendUi, false,
                               Then(kIdleResets, "SetTrigger TriggerOpenFriendUiNoTool"), ActorState::OpeningFriendUi},
                      PoseCase{
                          "BackFromFriendUi",
                          &ActorMovementBehaviour::TransitionToIdleFromFriendUi,
                          true,
                          {"ResetTrigger TriggerIdleFromFriendUiNoTool", "ResetTrigger TriggerIdleFromFriendUiWithTool",
                           "SetTrigger TriggerIdleFromFriendUiWithTool"},
                          ActorState::Idle},
                      PoseCase{"BackFromWorldMap",
                               &ActorMovementBehaviour::TransitionToIdleFromWorldMap,
                               false,
                               {"SetTrigger TriggerIdleFromWorldMapNoTool"},
                               ActorState::Idle}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvan
