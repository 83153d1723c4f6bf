// The animation states that steer a character: a move state sends the agent to its target
// and says whether there is a way to go; a stop state drops the path when it is asked to; a
// rotate state turns by its angle and always completes the turn; a speed state takes the
// controller's walk or run pace; a tool state makes the farmer's tool play along; a gadget
// state makes one joint per animator and takes it away again; a reach state fires its
// trigger on arrival or after a second without progress, turning to its final orientation
// on the way in; a keep state eases the body towards its orientation.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "avatars/FarmerView.h"
#include "creatures/anim/CharacterGadgetSpawnBehaviour.h"
#include "creatures/anim/KeepRotationAnimatorBehaviour.h"
#include "creatures/anim/MoveTo.h"
#include "creatures/anim/NavMeshReachTarget.h"
#include "creatures/anim/NavMeshStop.h"
#include "creatures/anim/SetNavMeshAgentSpeed.h"
#include "creatures/anim/StateMoveTo.h"
#include "creatures/anim/StateRotateTo.h"
#include "creatures/anim/UseToolStateBehaviour.h"
#include "engine/NavigationTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "support/LogCapture.h"
#include "support/OneStateController.h"

namespace tolvan {
namespace {

using P = engine::AnimatorControllerParameterType;

std::shared_ptr<engine::AnimatorController> Controller(std::initializer_list<std::pair<const char*, P>> parameters) {
    return testing::OneStateController("Act", parameters);
}

// Puts one character with an agent and an animator on a ground slab. The behaviours under test are
// plain local objects whose OnState callbacks the tests call by hand, so each test chooses the
// order of events and the progress through the state itself. The animator mainly holds the
// parameters and leads the behaviour to the character.
class AgentStateBehavioursTest : public engine::testing::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        MakeSurface({engine::testing::Slab(-20, 20, -20, 20)}, "Ground");
        character = engine::GameObject::Create("Character");
        agent = character->AddComponent<engine::NavMeshAgent>();
        // The tests lean on this value: a target 0.3 away counts as already there, one 4 away does
        // not, and a walking agent halts this far short of its destination.
        agent->stoppingDistance = 0.5f;
        animator = character->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(Controller({{"needs_moving", P::Bool},
                                                           {"AgentWalkSpeed", P::Float},
                                                           {"AgentWalkAcceleration", P::Float},
                                                           {"AgentRunSpeed", P::Float},
                                                           {"AgentRunAcceleration", P::Float},
                                                           {"Arrived", P::Trigger}}));
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(character);
        NavigationTest::TearDown();
    }
    // Takes the real info of layer 0 and overrides only the progress, so 0.5 means halfway through
    // the state and a value above 1 means past its first pass.
    engine::AnimatorStateInfo At(float normalizedTime) const {
        engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        info.normalizedTime = normalizedTime;
        return info;
    }

    engine::GameObject* character = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AgentStateBehavioursTest, TheMoveStateSendsTheAgentAndSaysWhetherThereIsAWayToGo) {
    auto* moveTo = character->AddComponent<MoveTo>();
    const struct {
        engine::Vector3 target;
        bool needsMoving;
    } cases[] = {{{4, 0, 0}, true}, {{0.3f, 0, 0}, false}};
    for (const auto& c : cases) {
        StateMoveTo state;
        moveTo->SetTarget(c.target);
        // Starts from the opposite of the expected value, so the check passes only if the state
        // writes the parameter in both directions.
        animator->SetBool("needs_moving", !c.needsMoving);
        state.OnStateEnter(*animator, At(0), 0);
        EXPECT_EQ(animator->GetBool("needs_moving"), c.needsMoving) << c.target.x;
        // The destination is set in both cases, even for the target at 0.3 that needs no movement.
        EXPECT_LT(engine::Vector3::Distance(agent->destination(), c.target), 0.01f) << c.target.x;
    }
}

TEST_F(AgentStateBehavioursTest, TheStopStateDropsThePathOnlyWhenItIsAsked) {
    // With onEnter alone the path is gone after entry, and the one set again before leaving
    // survives the exit. With onExit alone it is the other way round, and with neither flag both
    // paths are kept.
    const struct {
        bool onEnter, onExit;
        bool afterEnter, afterExit;  // whether a path is kept
    } cases[] = {{true, false, false, true}, {false, true, true, false}, {false, false, true, true}};
    for (const auto& c : cases) {
        NavMeshStop stop;
        stop.onEnter = c.onEnter;
        stop.onExit = c.onExit;
        agent->SetDestination({6, 0, 6});
        Step();
        ASSERT_TRUE(agent->hasPath());
        stop.OnStateEnter(*animator, At(0), 0);
        EXPECT_EQ(agent->hasPath(), c.afterEnter) << c.onEnter << c.onExit;
        // The entry may have dropped the path, so a new one is made; otherwise the exit would have
        // nothing to drop or keep.
        agent->SetDestination({6, 0, 6});
        Step();
        stop.OnStateExit(*animator, At(1), 0);
        EXPECT_EQ(agent->hasPath(), c.afterExit) << c.onEnter << c.onExit;
    }
}

TEST_F(AgentStateBehavioursTest, TheRotateStateTurnsByItsAngleAndCompletesTheTurnWhenLeftEarly) {
    StateRotateTo rotate;
    // Equal bounds leave a single possible angle, which makes the turn exactly 90 degrees.
    rotate.MinAngle = rotate.MaxAngle = 90.0f;
    character->transform()->SetLocalEulerAngles({0, 30, 0});
    rotate.OnStateEnter(*animator, At(0), 0);
    rotate.OnStateUpdate(*animator, At(0.5f), 0);
    // Half of the 90 degrees on top of the starting 30 gives 75.
    EXPECT_NEAR(character->transform()->localEulerAngles().y, 75.0f, 0.1f);
    // Progress beyond 1 counts as 1: the turn ends at 30 + 90 = 120 and does not run on to 30 +
    // 180 = 210.
    rotate.OnStateUpdate(*animator, At(2.0f), 0);
    EXPECT_NEAR(character->transform()->localEulerAngles().y, 120.0f, 0.1f) << "held at the end";

    // The second visit takes the 120 reached so far as its new start. It is left at 0.2 of the
    // way, and the exit must still bring the body to 120 + 90 = 210.
    rotate.OnStateEnter(*animator, At(0), 0);
    rotate.OnStateUpdate(*animator, At(0.2f), 0);
    rotate.OnStateExit(*animator, At(0.2f), 0);
    EXPECT_NEAR(character->transform()->localEulerAngles().y, 210.0f, 0.1f);
}

TEST_F(AgentStateBehavioursTest, TheSpeedStateTakesTheControllersPaceAtItsMoment) {
    animator->SetFloat("AgentWalkSpeed", 1.5f);
    animator->SetFloat("AgentWalkAcceleration", 4.0f);
    animator->SetFloat("AgentRunSpeed", 3.0f);
    animator->SetFloat("AgentRunAcceleration", 9.0f);
    // In the walk row the entry sets 1.5 and the exit leaves it alone. In the run row the 7 given
    // to the agent below survives the entry and turns into 3 on leaving.
    const struct {
        AgentSpeed speed;
        StateEvent when;
        float afterEnter, afterExit;
    } cases[] = {{AgentSpeed::AgentWalk, StateEvent::OnEnter, 1.5f, 1.5f},
                 {AgentSpeed::AgentRun, StateEvent::OnExit, 7.0f, 3.0f}};
    for (const auto& c : cases) {
        // 7 is neither of the two paces, so an agent that was not touched can be told from one
        // that was set.
        agent->speed = 7.0f;
        SetNavMeshAgentSpeed state;
        state.NewAgentSpeed = c.speed;
        state.SetTime = c.when;
        state.OnStateEnter(*animator, At(0), 0);
        EXPECT_FLOAT_EQ(agent->speed, c.afterEnter);
        state.OnStateExit(*animator, At(1), 0);
        EXPECT_FLOAT_EQ(agent->speed, c.afterExit);
        // By now both moments have passed, so the acceleration must belong to the chosen pace: 4
        // for walking, 9 for running.
        EXPECT_FLOAT_EQ(agent->acceleration, c.speed == AgentSpeed::AgentRun ? 9.0f : 4.0f);
    }
}

TEST_F(AgentStateBehavioursTest, TheToolStatePlaysTheFarmersToolAlong) {
    engine::GameObject* body = engine::GameObject::Create("Farmer");
    auto* farmer = body->AddComponent<FarmerView>();
    auto* farmerMachine = body->AddComponent<engine::Animator>();
    engine::GameObject* tool = engine::GameObject::Create("Axe");
    auto* toolMachine = tool->AddComponent<engine::Animator>();
    toolMachine->SetRuntimeAnimatorController(Controller({{"TriggerHarvest", P::Trigger}, {"TriggerIdle", P::Trigger}}));
    // The state is called with the farmer's animator but has to act on the tool's, and this
    // assignment is the link between the two.
    farmer->CurrentToolGameObject = tool;
    UseToolStateBehaviour state;
    state.OnStateEnter(*farmerMachine, At(0), 0);
    EXPECT_TRUE(toolMachine->IsTriggerSet("TriggerHarvest"));
    EXPECT_FALSE(toolMachine->IsTriggerSet("TriggerIdle"));
    state.OnStateExit(*farmerMachine, At(1), 0);
    EXPECT_TRUE(toolMachine->IsTriggerSet("TriggerIdle"));
    engine::Object::DestroyImmediate(tool);
    engine::Object::DestroyImmediate(body);
}

TEST_F(AgentStateBehavioursTest, AGadgetStateEnteredTwiceMakesOneJointAndLeavingTakesItAway) {
    testing::LogCapture log;
    // Only the first has a prototype, yet leaving the second takes the joint away: the list of
    // joints is shared between the behaviours and does not belong to the one that made the joint.
    CharacterGadgetSpawnBehaviour first, second;
    first.gadgetPrototype = engine::Template::Parse(R"({"name": "ThumbsUp"})");
    first.OnStateEnter(*animator, At(0), 0);
    second.OnStateEnter(*animator, At(0), 0);
    int joints = 0;
    // Counts every match, since Find returns a single child and would hide a duplicate joint.
    for (int i = 0; i < character->transform()->childCount(); ++i)
        if (character->transform()->GetChild(i)->name() == "thumbsup_jnt") ++joints;
    EXPECT_EQ(joints, 1);
    engine::Transform* joint = character->transform()->Find("thumbsup_jnt");
    ASSERT_NE(joint, nullptr);
    EXPECT_NE(joint->Find("ThumbsUp(Clone)"), nullptr);

    second.OnStateExit(*animator, At(1), 0);
    EXPECT_TRUE(CharacterGadgetSpawnBehaviour::SpawnedJoints().empty());
    // The shared list is emptied during the exit itself; a frame passes before the joint is
    // expected to be gone from the hierarchy.
    Step();
    EXPECT_EQ(character->transform()->Find("thumbsup_jnt"), nullptr);

    // Without a prototype the entry logs a message and records no joint, so the exit must cope
    // with having nothing to remove.
    CharacterGadgetSpawnBehaviour empty;
    empty.OnStateEnter(*animator, At(0), 0);
    EXPECT_TRUE(log.AnyContains("CharacterGadgetSpawnBehaviour: no gadget to spawn for "));
    empty.OnStateExit(*animator, At(1), 0);
    EXPECT_TRUE(CharacterGadgetSpawnBehaviour::SpawnedJoints().empty());
}

TEST_F(AgentStateBehavioursTest, TheReachStateFiresItsTriggerOnArrivalFacingItsFinalOrientation) {
    const struct {
        bool useFinalOrientation;
        float yawOnArrival;  // walking along +z faces 0
    } cases[] = {{false, 0.0f}, {true, 90.0f}};
    for (const auto& c : cases) {
        // Both rounds use the same character, so it goes back to the origin and faces +z before
        // each walk.
        agent->Warp({0, 0, 0});
        character->transform()->SetRotation(engine::Quaternion::identity);
        auto* moveTo = character->GetOrAddComponent<MoveTo>();
        moveTo->SetTarget(engine::Vector3(0, 0, 6));
        NavMeshReachTarget reach;
        reach.TriggerParam = "Arrived";
        // The agent halts exactly at its stopping distance; a little slack counts that as there.
        reach.IsReachedWhenDistance = 0.05f;
        if (c.useFinalOrientation) reach.SetFinalOrientation({0, 90, 0});
        // Set beforehand so that the entry has something to reset. Without that reset the check
        // after the loop would pass on this leftover trigger.
        animator->SetTrigger("Arrived");
        reach.OnStateEnter(*animator, At(0), 0);
        EXPECT_FALSE(animator->IsTriggerSet("Arrived")) << "reset on entry";
        int frames = 0;
        // The cap of 60 frames keeps a state that never fires from looping forever; the assertion
        // below then reports it.
        while (!reach.Triggered() && frames++ < 60) {
            Step();
            reach.OnStateUpdate(*animator, At(0.5f), 0);
        }
        ASSERT_TRUE(reach.Triggered()) << c.useFinalOrientation;
        EXPECT_TRUE(animator->IsTriggerSet("Arrived"));
        // Being stuck fires the trigger too, but moves the destination to just ahead of the agent.
        // A destination still at z = 6 shows that the trigger came from arrival.
        EXPECT_LT(engine::Vector3::Distance(agent->destination(), {0, 0, 6}), 0.01f) << "arrived, not stuck";
        // The 0.6 covers the stopping distance of 0.5 and the slack of 0.05, with a little room
        // left.
        EXPECT_LT(engine::Vector3::Distance(character->transform()->position(), {0, 0, 6}), 0.6f);
        // The leaving frame turns no further, so the last few degrees of the turn stay open.
        EXPECT_NEAR(character->transform()->eulerAngles().y, c.yawOnArrival, 5.0f) << c.useFinalOrientation;
        EXPECT_TRUE(agent->updateRotation) << "the agent turns by itself again";
    }
}

TEST_F(AgentStateBehavioursTest, TheReachStateCountsASecondWithoutProgressAsStuckAcrossVisits) {
    NavMeshReachTarget reach;  // no trigger: never tests arrival, only the stuck case
    agent->SetDestination({0, 0, 8});
    // The agent keeps a destination 8 away but cannot move, so its progress is zero from the first
    // frame on.
    agent->SetIsStopped(true);  // blocked where it stands
    reach.OnStateEnter(*animator, At(0), 0);
    // Three steps of 0.3 add up to 0.9 seconds, still short of the limit; the fourth makes 1.2 and
    // counts as stuck.
    for (int i = 0; i < 3; ++i) {
        Step(0.3);
        reach.OnStateUpdate(*animator, At(0.5f), 0);
        EXPECT_FALSE(reach.Triggered()) << i;
    }
    Step(0.3);
    reach.OnStateUpdate(*animator, At(0.5f), 0);
    ASSERT_TRUE(reach.Triggered());
    const engine::Vector3 ahead = character->transform()->position() + character->transform()->forward() * 0.01f;
    EXPECT_LT(engine::Vector3::Distance(agent->destination(), ahead), 1e-3f) << "the destination moved just ahead";

    // A later visit goes on from the old tracking start: still on the spot, it leaves at once.
    Step(0.5);
    reach.OnStateEnter(*animator, At(0), 0);
    // Entry clears this flag but not the tracking start, which is why one update is enough here
    // while the first visit took four.
    EXPECT_FALSE(reach.Triggered());
    reach.OnStateUpdate(*animator, At(0), 0);
    EXPECT_TRUE(reach.Triggered());
}

TEST_F(AgentStateBehavioursTest, TheKeepStateEasesTheBodyTowardsItsOrientationByTheFrameTime) {
    KeepRotationAnimatorBehaviour keep;
    keep.OrientationToKeep = {0, 90, 0};
    character->transform()->SetRotation(engine::Quaternion::identity);
    // The step sets the frame time that the next update uses: a quarter of the way from 0 to 90
    // degrees is 22.5.
    Step(0.25);
    keep.OnStateUpdate(*animator, At(0.5f), 0);
    EXPECT_NEAR(character->transform()->eulerAngles().y, 22.5f, 0.5f);
    // Closing a quarter of the remaining angle each time leaves 90 * 0.75^41, less than 0.001
    // degrees, after these forty further updates.
    for (int i = 0; i < 40; ++i) {
        Step(0.25);
        keep.OnStateUpdate(*animator, At(0.5f), 0);
    }
    EXPECT_NEAR(character->transform()->eulerAngles().y, 90.0f, 0.1f);
}

}  // namespace
}  // namespace tolvan
