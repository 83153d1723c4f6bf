// The three work states of an NPC at its home: the walk state picks the closest point first
// and then a different one each visit, glides the NPC onto the point and draws the visit's
// loops; a stuck NPC starts where it stands; the wait state waits for the building's next
// cycle start (and for nothing without a building or a clip); the loop state counts its
// visits and leaves after the drawn number unless endless; the clip sync jumps only when
// the NPC is more than a frame out of step.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/NavigationTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "npc/npcs/NpcMoveToRandomProductionPointStateMachineBehaviour.h"
#include "npc/npcs/NpcProductionLoopStateMachineBehaviour.h"
#include "npc/npcs/NpcSyncWithProductionAnimBehaviour.h"
#include "support/LogCapture.h"
#include "support/OneStateController.h"

namespace tolvan {
namespace {

using engine::AnimatorControllerParameterType;

// The behaviours are driven by hand: a test calls Enter and Update on a state object, and then
// reads the animator parameters it has written, which are its only output besides the NPC's own
// movement. The animator sits on a child of the NPC while the agent sits on the NPC itself, so a
// behaviour that is handed the animator has to reach the agent and the moving transform from
// there.
class NpcWorkStatesTest : public engine::testing::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        // The random state is global. It is kept here and put back in TearDown, so the fixed seed
        // cannot change what later tests draw.
        saved = engine::Random::GetState();
        engine::Random::InitState(7);
        // The ground reaches 20 units each way, which covers every start and work point used
        // below, and it exists before the agent is added.
        MakeSurface({engine::testing::Slab(-20, 20, -20, 20)}, "Ground");
        npc = engine::GameObject::Create("Npc");
        npc->AddComponent<engine::NavMeshAgent>();
        engine::GameObject* rig = engine::GameObject::Create("Rig");
        rig->transform()->SetParent(npc->transform(), false);
        animator = rig->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(WorkController());
        building = engine::GameObject::Create("Mill");
        points = {Point("WorkPointA", {3, 0, 0}, 90.0f), Point("WorkPointB", {-3, 0, 0}, 270.0f)};
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(npc);
        engine::Object::DestroyImmediate(building);
        engine::Random::SetState(saved);
        NavigationTest::TearDown();
    }

    // One parameter set serves all three behaviours, which find their parameters by name. A name
    // or type changed in a behaviour has to change here too. Triggers stay set until a test resets
    // them.
    static std::shared_ptr<engine::AnimatorController> WorkController() {
        using P = AnimatorControllerParameterType;
        return testing::OneStateController("Work", {{"CurrentlyChosenProductionAnimationPointIndex", P::Int},
                                                    {"SyncNpcAndProductionAnimStart", P::Bool},
                                                    {"TriggerProductionPointReached", P::Trigger},
                                                    {"HasProductionInClip", P::Bool},
                                                    {"HasProductionOutClip", P::Bool},
                                                    {"DesiredProductionLoops", P::Int},
                                                    {"HasInfiniteProductionLoops", P::Bool},
                                                    {"ResetProductionLoopState", P::Bool},
                                                    {"TriggerWaitForSyncExit", P::Trigger},
                                                    {"TriggerExitProductionLoop", P::Trigger}});
    }

    // The building stands at the origin, so the position given is the same in world and building
    // space. The range of 2 to 4 loops is a default that tests override on their own copies.
    ProductionAnimationPoint Point(const char* name, engine::Vector3 at, float yaw) {
        engine::GameObject* node = engine::GameObject::Create(name);
        node->transform()->SetParent(building->transform(), false);
        node->transform()->SetPosition(at);
        node->transform()->SetRotation(engine::Quaternion::Euler({0, yaw, 0}));
        ProductionAnimationPoint point;
        point.AnimationStartPoint = node->transform();
        point.ProductionLoopsMinMax = {2, 4};
        return point;
    }

    void Enter(engine::StateMachineBehaviour& state) { state.OnStateEnter(*animator, animator->GetCurrentAnimatorStateInfo(0), 0); }
    void Update(engine::StateMachineBehaviour& state) {
        state.OnStateUpdate(*animator, animator->GetCurrentAnimatorStateInfo(0), 0);
    }
    // Frames of the walk state until it fires its trigger; false when it never does.
    bool WalkUntilReached(NpcMoveToRandomProductionPointStateMachineBehaviour& walk, int frames = 100) {
        // Time moves before the state is updated, so the agent has already walked when the state
        // looks at it. The default of 100 frames of 0.1 s gives the NPC ten seconds.
        for (int i = 0; i < frames; ++i) {
            Step(0.1);
            Update(walk);
            // The trigger is only read here, not consumed. A second walk with the same animator
            // must reset it first, or this returns true on its first frame.
            if (animator->IsTriggerSet("TriggerProductionPointReached")) return true;
        }
        return false;
    }
    engine::NavMeshAgent& Agent() { return *npc->GetComponent<engine::NavMeshAgent>(); }

    engine::Rng::State saved;
    engine::GameObject* npc = nullptr;
    engine::GameObject* building = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<ProductionAnimationPoint> points;
};

TEST_F(NpcWorkStatesTest, TheClosestPointComesFirstThenEveryVisitTakesAnotherAndOnePointIsAlwaysUsed) {
    NpcMoveToRandomProductionPointStateMachineBehaviour walk;
    walk.ProductionAnimationPoints = points;
    // The first choice is deliberately the second entry, so a state that simply began at index 0
    // would fail.
    walk.ClosestStartPoint = points[1];
    std::vector<int> chosen;
    for (int visit = 0; visit < 6; ++visit) {
        // Entering is enough: the point is chosen and its index published in OnStateEnter, with no
        // update in between.
        Enter(walk);
        chosen.push_back(animator->GetInteger("CurrentlyChosenProductionAnimationPointIndex"));
    }
    // With two points, ruling out the last one leaves a single candidate, so the sequence has to
    // alternate whatever the seed.
    EXPECT_EQ(chosen, (std::vector<int>{1, 0, 1, 0, 1, 0}));
    EXPECT_FALSE(walk.ClosestStartPoint.has_value()) << "the first choice is used once";

    // The same state object carries on, and its last choice was index 0. Ruling that out would
    // leave nothing to choose from, so a single point has to be repeated.
    walk.ProductionAnimationPoints = {points[0]};
    for (int visit = 0; visit < 3; ++visit) {
        Enter(walk);
        EXPECT_EQ(walk.CurrentRandomPointChosen(), 0) << visit;
    }
}

TEST_F(NpcWorkStatesTest, ArrivalGlidesOntoThePointFacingItsWayAndDrawsTheVisitsLoops) {
    const struct {
        const char* what;
        engine::Vector3 start;
        engine::Vector2Int loops;
        bool infinite;
    } cases[] = {
        {"standing on the point", {3, 0, 0}, {2, 4}, false},
        {"walking from afar", {-4, 0, 5}, {2, 4}, false},
        {"endless by count", {3, 0, 0}, {0, ProductionAnimationPoint::EndlessLoops}, true},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps the loop message of an earlier case from satisfying
        // this one.
        testing::LogCapture log;
        npc->transform()->SetPosition(c.start);
        // The previous case left both the transform and the agent on the work point, so both are
        // moved back to the start.
        Agent().Warp(c.start);
        animator->ResetTrigger("TriggerProductionPointReached");
        NpcMoveToRandomProductionPointStateMachineBehaviour walk;
        walk.ProductionAnimationPoints = {points[0]};
        // The walk holds its own copy of the point, so these overrides do not reach the fixture's
        // points or the next case.
        walk.ProductionAnimationPoints[0].ProductionLoopsMinMax = c.loops;
        walk.ProductionAnimationPoints[0].LoopInfinitely = c.infinite;
        Enter(walk);
        ASSERT_TRUE(WalkUntilReached(walk)) << c.what;
        // The distance includes height. The agent stands slightly above the ground, so the NPC
        // gets this close to a point at height 0 only by the final glide, not by walking alone.
        EXPECT_LT(engine::Vector3::Distance(npc->transform()->position(), {3, 0, 0}), 0.01f) << c.what;
        EXPECT_NEAR(npc->transform()->eulerAngles().y, 90.0f, 0.5f) << c.what;
        const int loops = animator->GetInteger("DesiredProductionLoops");
        // An upper bound equal to EndlessLoops is passed on unchanged instead of being the end of
        // a random range, so the lower bound of 0 plays no part.
        if (c.loops.y == ProductionAnimationPoint::EndlessLoops) {
            EXPECT_EQ(loops, ProductionAnimationPoint::EndlessLoops) << c.what;
            EXPECT_TRUE(log.AnyContains("Loop setup: Desired Loops: Infinite")) << c.what;
        } else {
            // Both ends of the range are allowed results: 2, 3 and 4 all pass.
            EXPECT_GE(loops, c.loops.x) << c.what;
            EXPECT_LE(loops, c.loops.y) << c.what;
            EXPECT_TRUE(log.AnyContains(" min: 2 max: 4")) << c.what;
        }
        EXPECT_EQ(animator->GetBool("HasInfiniteProductionLoops"), c.infinite) << c.what;
        // This flag is the handover to the loop state, which restarts its count when it finds the
        // flag set and then clears it.
        EXPECT_TRUE(animator->GetBool("ResetProductionLoopState")) << c.what;
        // If either switch stayed off after the glide, the agent would no longer move or turn the
        // NPC on its next walk.
        EXPECT_TRUE(Agent().updatePosition && Agent().updateRotation) << c.what << ": the agent steers again";
    }
}

TEST_F(NpcWorkStatesTest, AnNpcThatCannotMoveStartsItsWorkWhereItStandsAfterASecond) {
    npc->transform()->SetPosition({-4, 0, 5});
    Agent().Warp({-4, 0, 5});
    // With no speed the agent makes no progress, although the way to the point is open.
    Agent().speed = 0.0f;
    NpcMoveToRandomProductionPointStateMachineBehaviour walk;
    walk.ProductionAnimationPoints = {points[0]};
    Enter(walk);
    Step(0.5);
    Update(walk);
    EXPECT_FALSE(animator->IsTriggerSet("TriggerProductionPointReached")) << "half a second is not stuck yet";
    // Half a second has already passed, and ten more frames of 0.1 s bring the total to 1.5 s, so
    // the fallback has to fire within that time.
    ASSERT_TRUE(WalkUntilReached(walk, 10));
    engine::Vector3 standing = npc->transform()->position();
    standing.y = 0.0f;  // the agent stands on the mesh, a little above the ground's top
    // The NPC is compared with its start, about 8.6 units from the work point: giving up must not
    // glide or teleport it there.
    EXPECT_LT(engine::Vector3::Distance(standing, {-4, 0, 5}), 0.01f);
}

TEST_F(NpcWorkStatesTest, AWalkStateWithoutPointsAndAWaitWithoutBuildingNeverFire) {
    NpcMoveToRandomProductionPointStateMachineBehaviour walk;
    Enter(walk);
    NpcSyncWithProductionAnimBehaviour wait;
    // Having points is not enough for the wait. Without a building there is no cycle whose start
    // could end it.
    wait.ProductionAnimationPoints = points;
    Enter(wait);
    // Thirty steps of 0.2 s make six seconds, far beyond the second after which a stuck NPC would
    // start working, so that fallback must not fire for an empty list either.
    for (int i = 0; i < 30; ++i) {
        Step(0.2);
        Update(walk);
        Update(wait);
    }
    EXPECT_FALSE(animator->IsTriggerSet("TriggerProductionPointReached"));
    EXPECT_FALSE(animator->IsTriggerSet("TriggerWaitForSyncExit"));
}

TEST(NpcSyncWithProductionAnimTest, TheWaitEndsAtTheBuildingsNextCycleStart) {
    // The expected wait is the rest of the current cycle. For progress 0.3 with two cycles on a 4
    // s clip, a cycle lasts 2 s and 0.6 of it is done, which leaves 0.4 * 2 = 0.8 s. At progress 0
    // the wait is a whole cycle, not zero.
    const struct {
        float progress;
        int loops;
        float clipLength;
        float waiting;
    } cases[] = {
        {0.0f, 1, 4.0f, 4.0f},
        {1.25f, 1, 4.0f, 3.0f},   // only the fraction of the run counts
        {0.3f, 2, 4.0f, 0.8f},    // two cycles a run: at most 2 s
        {0.6f, 2, 4.0f, 1.6f},
        {0.25f, 0, 4.0f, 3.0f},   // no cycles given counts as one, not a division by zero
        {0.4f, 1, -1.0f, 0.0f},   // a building without its clip keeps nobody waiting
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(NpcSyncWithProductionAnimBehaviour::WaitingTime(c.progress, c.loops, c.clipLength), c.waiting, 1e-4f)
            << c.progress << " " << c.loops << " " << c.clipLength;
    }
}

TEST_F(NpcWorkStatesTest, TheLoopStateCountsItsVisitsAndLeavesAfterTheDrawnNumberUnlessEndless) {
    for (const bool infinite : {false, true}) {
        animator->SetInteger("DesiredProductionLoops", 3);
        animator->SetBool("ResetProductionLoopState", true);
        animator->SetBool("HasInfiniteProductionLoops", infinite);
        animator->ResetTrigger("TriggerExitProductionLoop");
        // A new state object for each round starts its count afresh; the animator is shared, so
        // its parameters are set again above.
        NpcProductionLoopStateMachineBehaviour loop;
        loop.ProductionAnimationPoints = points;
        for (int visit = 1; visit <= 5; ++visit) {
            Enter(loop);
            // The count rises only if the reset flag is cleared on the first visit. If it were
            // still set, each entry would start again at 1.
            EXPECT_EQ(loop.LoopCount(), visit);
            EXPECT_FALSE(animator->GetBool("ResetProductionLoopState")) << "the reset is taken once";
            Update(loop);
            // Entering counts first and the update compares afterwards. With 3 loops wanted,
            // visits 1 to 3 play and the fourth is the first to ask for the exit.
            const bool exits = !infinite && visit > 3;
            EXPECT_EQ(animator->IsTriggerSet("TriggerExitProductionLoop"), exits) << infinite << " visit " << visit;
            // Clearing the trigger makes each visit prove its own result, so the fifth has to fire
            // again by itself.
            animator->ResetTrigger("TriggerExitProductionLoop");
        }
        EXPECT_EQ(loop.PlayInfinitely(), infinite);
    }
}

TEST(NpcProductionLoopTest, TheClipJumpsOnlyWhenMoreThanAFrameOutOfStep) {
    const float frame = 0.1f;  // a tenth of a second on a 4 s clip is 0.025 of it
    // A jump covers the difference plus one frame: 0.70 - 0.50 + 0.025 = 0.225, and 0.30 - 0.50 +
    // 0.025 = -0.175. Differences wrap at the cycle end, so 0.05 against 0.95 counts as 0.1
    // behind, not 0.9 ahead, and gives 0.125. A gap of 0.02 is under a frame and gives no jump.
    const struct {
        const char* what;
        float buildingTime, npcTime, ratio, clipLength;
        float jump;
    } cases[] = {
        {"in step", 0.50f, 0.50f, 1.0f, 4.0f, 0.0f},
        {"within a frame", 0.52f, 0.50f, 1.0f, 4.0f, 0.0f},
        {"behind", 0.70f, 0.50f, 1.0f, 4.0f, 0.225f},
        {"ahead", 0.30f, 0.50f, 1.0f, 4.0f, -0.175f},
        {"behind across the cycle end", 0.05f, 0.95f, 1.0f, 4.0f, 0.125f},
        {"a building without its clip", 0.70f, 0.50f, 1.0f, -1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(NpcProductionLoopStateMachineBehaviour::SyncJump(c.buildingTime, c.npcTime, c.ratio, 1, c.clipLength,
                                                                     frame),
                    c.jump, 1e-4f)
            << c.what;
    }
    // The ratio is building clip over loop clip, 4 / 2 = 2. A missing clip on either side gives
    // the neutral 1, which also avoids dividing by a zero length.
    EXPECT_FLOAT_EQ(NpcProductionLoopStateMachineBehaviour::ClipsRatio(4.0f, 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(NpcProductionLoopStateMachineBehaviour::ClipsRatio(-1.0f, 2.0f), 1.0f) << "no building clip";
    EXPECT_FLOAT_EQ(NpcProductionLoopStateMachineBehaviour::ClipsRatio(4.0f, 0.0f), 1.0f) << "no loop clip";
}

}  // namespace
}  // namespace tolvan
