// The small state behaviours that set animator parameters: a loop counter drawn only at 0
// and lowered on every exit, an int draw that never repeats itself, the float and bool
// setters that act on entry or exit as configured, the random floats by well-known names,
// the culling switch, the state mirrored into named children, the hop of a bunny, the
// creature that hides and turns, and the trigger an animation event names.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <set>

#include "creatures/AnimatorCullingModeChanger.h"
#include "creatures/DestroyOnExit.h"
#include "creatures/RandomFloatGenerator.h"
#include "creatures/RandomIntParam.h"
#include "creatures/RandomRotationStateMachineBehaviour.h"
#include "creatures/StateChanger.h"
#include "creatures/anim/AnimationTrigger.h"
#include "creatures/anim/StateBunny.h"
#include "creatures/RandomLoop.h"
#include "creatures/SetAnimatorBoolParameter.h"
#include "creatures/SetAnimatorFloatParameter.h"
#include "engine/EngineTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

namespace tolvan {
namespace {

using engine::AnimatorControllerParameterType;

// Calls the behaviours directly instead of driving state transitions. A single animator with one
// idle state carries the parameters for all the tests, and each test reads back what a behaviour
// wrote there.
class ParameterBehavioursTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The random state is shared by the whole process. It is kept here, replaced by a fixed
        // seed so that the draws repeat from run to run, and put back in TearDown.
        saved = engine::Random::GetState();
        engine::Random::InitState(99);
        controller = std::make_shared<engine::AnimatorController>();
        controller->controllerName = "Creature";
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        engine::AnimatorState idle;
        idle.name = "Idle";
        // The layer is copied into the controller in the next step, so its state has to be added
        // before that.
        layer.states = {idle};
        controller->layerList = {layer};
        // The names with a leading underscore, and angle, distance, reach_target and turn, must be
        // spelled exactly like this: their tests never pass a name, so the behaviours look for
        // them on their own.
        for (const auto& [name, type] : {std::pair{"Loop", AnimatorControllerParameterType::Int},
                                         std::pair{"Pick", AnimatorControllerParameterType::Int},
                                         std::pair{"F", AnimatorControllerParameterType::Float},
                                         std::pair{"B", AnimatorControllerParameterType::Bool},
                                         std::pair{"_randomSeed", AnimatorControllerParameterType::Float},
                                         std::pair{"_offsetRandomSeed", AnimatorControllerParameterType::Float},
                                         std::pair{"_randomStatic", AnimatorControllerParameterType::Float},
                                         std::pair{"angle", AnimatorControllerParameterType::Float},
                                         std::pair{"distance", AnimatorControllerParameterType::Float},
                                         std::pair{"reach_target", AnimatorControllerParameterType::Bool},
                                         std::pair{"turn", AnimatorControllerParameterType::Bool},
                                         std::pair{"Go", AnimatorControllerParameterType::Trigger}}) {
            engine::AnimatorControllerParameter parameter;
            parameter.name = name;
            parameter.type = type;
            controller->parameterList.push_back(parameter);
        }
        // Called once layers and parameters are complete, and before an animator receives the
        // controller.
        controller->Finish();
        animator = engine::GameObject::Create("Creature")->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
    }
    void TearDown() override {
        engine::Random::SetState(saved);
        EngineTest::TearDown();
    }
    // Hands over the current state of layer 0. The animator itself does not change state, so a
    // test may enter and exit in whatever order it likes.
    void Enter(engine::StateMachineBehaviour& behaviour) {
        behaviour.OnStateEnter(*animator, animator->GetCurrentAnimatorStateInfo(0), 0);
    }
    void Exit(engine::StateMachineBehaviour& behaviour) {
        behaviour.OnStateExit(*animator, animator->GetCurrentAnimatorStateInfo(0), 0);
    }

    // The controller is shared, but the parameter values belong to each animator, so setting one
    // on a child leaves its siblings alone. A null parent makes a root object.
    engine::Animator* ChildAnimator(const std::string& name, engine::Transform* parent) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent, false);
        auto* childAnimator = child->AddComponent<engine::Animator>();
        childAnimator->SetRuntimeAnimatorController(controller);
        return childAnimator;
    }

    engine::Rng::State saved{};
    std::shared_ptr<engine::AnimatorController> controller;
    engine::Animator* animator = nullptr;
};

// A draw of 3 goes 3, 2, 1, 0 over three exits. The entries in between find a value other than 0
// and must leave it; the entry of the next round finds 0 and draws again.
TEST_F(ParameterBehavioursTest, ALoopIsDrawnAtZeroAndCountsDownOnEachExit) {
    RandomLoop loop;
    loop.ParamName = "Loop";
    std::set<int> drawn;
    // Enough rounds for 1, 2 and 3 to each turn up at least once, which the set comparison at the
    // end needs.
    for (int round = 0; round < 50; ++round) {
        Enter(loop);
        const int count = animator->GetInteger("Loop");
        ASSERT_GE(count, 1);
        ASSERT_LE(count, 3);
        drawn.insert(count);
        for (int left = count; left > 0; --left) {
            Exit(loop);
            EXPECT_EQ(animator->GetInteger("Loop"), left - 1);
            // At the last exit the counter is 0, and an entry here would already draw the next
            // count.
            if (left > 1) {
                Enter(loop);  // not 0: no new draw
                EXPECT_EQ(animator->GetInteger("Loop"), left - 1);
            }
        }
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

// Max is exclusive: a Max of 2 leaves 0 and 1, so never repeating means strict alternation. With a
// Max of 1 only 0 is left, and the rule against repeats must give way instead of searching for
// another value.
TEST_F(ParameterBehavioursTest, ASmartIntDrawAlternatesAndASingleValueIsAlwaysSet) {
    RandomIntParam pick;
    pick.paramName = "Pick";
    pick.Max = 2;
    pick.SmartRandom = true;
    // Makes a first draw, so that the loop has an earlier one to differ from.
    Enter(pick);
    for (int i = 0; i < 20; ++i) {
        const int before = animator->GetInteger("Pick");
        Enter(pick);
        EXPECT_NE(animator->GetInteger("Pick"), before);
    }
    pick.Max = 1;
    for (int i = 0; i < 5; ++i) {
        Enter(pick);
        EXPECT_EQ(animator->GetInteger("Pick"), 0);
    }
}

TEST_F(ParameterBehavioursTest, SettersActOnlyAtTheirTime) {
    SetAnimatorFloatParameter onExit;
    onExit.ParameterNameToSet = "F";
    onExit.Value = 0.75f;
    onExit.SetTime = ParameterSetTime::OnExit;
    // The entry must leave the parameter at its initial 0; only the exit writes 0.75.
    Enter(onExit);
    EXPECT_FLOAT_EQ(animator->GetFloat("F"), 0.0f);
    Exit(onExit);
    EXPECT_FLOAT_EQ(animator->GetFloat("F"), 0.75f);

    SetAnimatorFloatParameter random;
    random.ParameterNameToSet = "F";
    // Lies outside 0 to 1 on purpose: the range check would fail if the fixed value won over the
    // random one. F still holds 0.75 from the exit above, so the check cannot tell a fresh draw
    // from that leftover.
    random.Value = 5.0f;
    random.SetToRandom01Float = true;
    Enter(random);
    EXPECT_GE(animator->GetFloat("F"), 0.0f);
    EXPECT_LE(animator->GetFloat("F"), 1.0f);

    SetAnimatorBoolParameter onEnter;
    onEnter.ParameterNameToSet = "B";
    onEnter.Value = true;
    // The exit comes first, while B is still false; after the entry a wrong write on exit would go
    // unnoticed. No SetTime is given, so this also pins entry as the default.
    Exit(onEnter);
    EXPECT_FALSE(animator->GetBool("B"));
    Enter(onEnter);
    EXPECT_TRUE(animator->GetBool("B"));
}

// The static value is drawn on the first entry and then kept for that animator, while the seed is
// drawn on each entry. The offset is spread around 1 by half its range to either side: a range of
// 0.5 gives 1 - 0.25 = 0.75 up to 1.25.
TEST_F(ParameterBehavioursTest, RandomFloatsFillOnlyTheParametersTheAnimatorHas) {
    RandomFloatGenerator generator;
    generator._randomStaticMin = 2.0f;
    generator._randomStaticMax = 3.0f;
    generator._randomSeedMin = 10.0f;
    generator._randomSeedMax = 11.0f;
    generator._offsetRandomSeedRange = 0.5f;
    Enter(generator);
    const float fixed = animator->GetFloat("_randomStatic");
    EXPECT_GE(fixed, 2.0f);
    EXPECT_LE(fixed, 3.0f);
    std::set<float> seeds;
    for (int i = 0; i < 20; ++i) {
        Enter(generator);
        EXPECT_FLOAT_EQ(animator->GetFloat("_randomStatic"), fixed) << "drawn once per animator";
        const float seed = animator->GetFloat("_randomSeed");
        EXPECT_GE(seed, 10.0f);
        EXPECT_LE(seed, 11.0f);
        seeds.insert(seed);
        EXPECT_GE(animator->GetFloat("_offsetRandomSeed"), 0.75f);
        EXPECT_LE(animator->GetFloat("_offsetRandomSeed"), 1.25f);
    }
    EXPECT_GT(seeds.size(), 1U) << "drawn again on every entry";

    // An empty static range leaves the parameter alone.
    auto* other = ChildAnimator("Other", nullptr);
    // Needs a second animator, since the first already has its static value. With both bounds at 1
    // a write would leave 1, so reading 0 proves that the parameter was not touched.
    RandomFloatGenerator empty;
    empty._randomStaticMin = 1.0f;
    empty._randomStaticMax = 1.0f;
    empty.OnStateEnter(*other, other->GetCurrentAnimatorStateInfo(0), 0);
    EXPECT_FLOAT_EQ(other->GetFloat("_randomStatic"), 0.0f);
}

TEST_F(ParameterBehavioursTest, TheCullingModeChangesAtItsTimeOnly) {
    using Mode = engine::Animator::CullingMode;
    // With OnEnter the mode changes on entry and the exit does not restore it. With OnExit the
    // entry leaves it alone and the exit changes it.
    const struct {
        ParameterSetTime time;
        Mode afterEnter;
        Mode afterExit;
    } cases[] = {{ParameterSetTime::OnEnter, Mode::CullCompletely, Mode::CullCompletely},
                 {ParameterSetTime::OnExit, Mode::AlwaysAnimate, Mode::CullCompletely}};
    for (const auto& c : cases) {
        // Set back for each case, otherwise the second would start with the mode that the first
        // left behind.
        animator->cullingMode = Mode::AlwaysAnimate;
        AnimatorCullingModeChanger changer;
        changer.NewCullingMode = Mode::CullCompletely;
        changer.SetTime = c.time;
        Enter(changer);
        EXPECT_EQ(animator->cullingMode, c.afterEnter) << static_cast<int>(c.time);
        Exit(changer);
        EXPECT_EQ(animator->cullingMode, c.afterExit) << static_cast<int>(c.time);
    }
}

// One Wing sits directly below the creature and one below Tail, so the search has to go through
// all levels and pass Tail without setting it.
TEST_F(ParameterBehavioursTest, TheStateReachesEveryNamedChildButNotItself) {
    engine::Animator* wingA = ChildAnimator("Wing", animator->transform());
    engine::Animator* tail = ChildAnimator("Tail", animator->transform());
    engine::Animator* wingB = ChildAnimator("Wing", tail->transform());
    // Gives the creature the same name as its targets, so that only the rule of leaving itself out
    // keeps its own B false.
    animator->gameObject()->SetName("Wing");
    StateChanger changer;
    changer.ObjectName = "Wing";
    changer.TriggerName = "B";
    // EnterState and ExitState are the values to write at each event, not switches that turn the
    // event on.
    changer.EnterState = true;
    changer.ExitState = false;
    Enter(changer);
    EXPECT_TRUE(wingA->GetBool("B"));
    EXPECT_TRUE(wingB->GetBool("B"));
    EXPECT_FALSE(tail->GetBool("B"));
    EXPECT_FALSE(animator->GetBool("B"));
    Exit(changer);
    EXPECT_FALSE(wingA->GetBool("B"));
    EXPECT_FALSE(wingB->GetBool("B"));
}

// A frame after the entry leaves the object alive, so the exit alone is what removes it. TearDown
// does not use the animator, which is gone by then.
TEST_F(ParameterBehavioursTest, DestroyOnExitRemovesTheObjectAtTheEndOfTheFrame) {
    const engine::Handle<engine::GameObject> object(animator->gameObject());
    DestroyOnExit destroy;
    Enter(destroy);
    Step();
    ASSERT_TRUE(object);
    Exit(destroy);
    Step();
    EXPECT_FALSE(object);
}

TEST_F(ParameterBehavioursTest, ABunnyArrivesPicksANewTargetAndScalesItsJump) {
    StateBunny bunny;
    animator->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    // At 0.4 units the first entry only reports the arrival. The second entry clears the flag and
    // chooses another target.
    bunny.SetDestination({0.0f, 0.0f, 0.4f});
    Enter(bunny);
    EXPECT_TRUE(animator->GetBool("reach_target")) << "0.4 units away counts as arrived";
    Enter(bunny);
    EXPECT_FALSE(animator->GetBool("reach_target"));
    EXPECT_NE(bunny.Destination(), (engine::Vector3{0.0f, 0.0f, 0.4f})) << "a new target was picked";

    // Ahead, one unit away: d = (1.0 - 0.3) / 1.2.
    EXPECT_NEAR(bunny.JumpFraction(1.0f), 0.7f / 1.2f, 1e-5f);
    // The fraction for one unit is about 0.583, and the value written varies between 0.5 and that.
    // The target is set again in each round, so that all draws start from the same distance.
    for (int i = 0; i < 20; ++i) {
        bunny.SetDestination({0.0f, 0.0f, 1.0f});
        Enter(bunny);
        EXPECT_GE(animator->GetFloat("distance"), 0.5f);
        EXPECT_LE(animator->GetFloat("distance"), 0.7f / 1.2f + 1e-5f);
        EXPECT_FALSE(animator->GetBool("turn"));
        EXPECT_FLOAT_EQ(animator->GetFloat("angle"), 0.0f);
    }
    // Short jumps are exact; a target to the left turns the other way than one to the right.
    const struct {
        engine::Vector3 target;
        float angle;
        // The angle is the degrees to the target times 1.5 / 60, held within -1 and 1. A target
        // straight to the side gives 90 * 1.5 / 60 = 2.25 and ends at 1 or, on the left, at -1.
        // The last target is about 5.7 degrees off, giving roughly 0.143, and needs no turn.
        bool turn;
    } cases[] = {{{1.0f, 0.0f, 0.0f}, 1.0f, true}, {{-1.0f, 0.0f, 0.0f}, -1.0f, true},
                 {{0.2f, 0.0f, 2.0f}, std::atan2(0.2f, 2.0f) * 57.29578f * 1.5f / 60.0f, false}};
    for (const auto& c : cases) {
        bunny.SetDestination(c.target);
        Enter(bunny);
        EXPECT_NEAR(animator->GetFloat("angle"), c.angle, 1e-3f) << c.target.x;
        EXPECT_EQ(animator->GetBool("turn"), c.turn) << c.target.x;
    }
    // (0.1 - 0.3) / 1.2 would be negative, so the fraction stops at 0.
    EXPECT_FLOAT_EQ(bunny.JumpFraction(0.1f), 0.0f);
}

// The last rotation is static and so shared by all instances. It is saved here and written back at
// the end to keep the cases from leaking into other tests.
TEST_F(ParameterBehavioursTest, ARotationTooCloseToTheLastTurnsHalfWayRound) {
    const float before = RandomRotationStateMachineBehaviour::lastRandomRotation;
    const struct {
        float last;
        float drawn;
        // 100 is only 30 from 130 and becomes 100 + 180 = 280, while 100 against 280 is 180 apart
        // and stays. 359 against 400 is 41 apart and stays too. The difference is plain and not
        // wrapped: -360 and 0 face the same way but count as 360 apart.
        float turn;
    } cases[] = {{130.0f, 100.0f, 280.0f}, {280.0f, 100.0f, 100.0f}, {-360.0f, 0.0f, 0.0f}, {400.0f, 359.0f, 359.0f}};
    for (const auto& c : cases) {
        RandomRotationStateMachineBehaviour::lastRandomRotation = c.last;
        EXPECT_FLOAT_EQ(RandomRotationStateMachineBehaviour::NextRotation(c.drawn), c.turn) << c.last << " " << c.drawn;
        // NextRotation stores the rotation it returns, not the one drawn, so the next draw is
        // compared with what was really used.
        EXPECT_FLOAT_EQ(RandomRotationStateMachineBehaviour::lastRandomRotation, c.turn);
    }
    RandomRotationStateMachineBehaviour::lastRandomRotation = before;
}

// Hiding sets the scale to zero, so the size to come back to must be remembered for each creature.
// Two sizes, neither of them 1, would expose a fixed scale or one shared between the behaviours.
TEST_F(ParameterBehavioursTest, HiddenCreaturesComeBackAtTheirOwnSize) {
    const float before = RandomRotationStateMachineBehaviour::lastRandomRotation;
    engine::GameObject* flock = engine::GameObject::Create("Flock");
    engine::Animator* big = ChildAnimator("Big", flock->transform());
    engine::Animator* small = ChildAnimator("Small", flock->transform());
    big->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    small->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    RandomRotationStateMachineBehaviour bigBehaviour;
    RandomRotationStateMachineBehaviour smallBehaviour;
    // Even with no delay to wait for, a later entry hides the creature and leaves it hidden until
    // an update runs.
    bigBehaviour.MaxLoopDelay = 0.0f;
    smallBehaviour.MaxLoopDelay = 0.0f;
    for (auto [who, behaviour] : {std::pair{big, &bigBehaviour}, std::pair{small, &smallBehaviour}}) {
        behaviour->OnStateEnter(*who, who->GetCurrentAnimatorStateInfo(0), 0);  // first entry: shows at once
    }
    EXPECT_EQ(big->transform()->localScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    // The second entry is the one that hides: scale and animator speed both drop to 0.
    bigBehaviour.OnStateEnter(*big, big->GetCurrentAnimatorStateInfo(0), 0);
    smallBehaviour.OnStateEnter(*small, small->GetCurrentAnimatorStateInfo(0), 0);
    EXPECT_EQ(big->transform()->localScale(), (engine::Vector3{}));
    EXPECT_FLOAT_EQ(big->speed, 0.0f);
    EXPECT_TRUE(bigBehaviour.IsDelaying());
    // Lets a frame pass before the updates, which are called by hand and end the delay.
    Step();
    bigBehaviour.OnStateUpdate(*big, big->GetCurrentAnimatorStateInfo(0), 0);
    smallBehaviour.OnStateUpdate(*small, small->GetCurrentAnimatorStateInfo(0), 0);
    EXPECT_FALSE(bigBehaviour.IsDelaying());
    EXPECT_EQ(big->transform()->localScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(small->transform()->localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(big->speed, 1.0f);
    RandomRotationStateMachineBehaviour::lastRandomRotation = before;
}

// Text without a separator sets the trigger on the creature's own animator. Otherwise the part
// before the semicolon is a path from the rig, with slashes between levels, and the part after it
// names the trigger. An unknown path or a third part sets it neither on the creature nor on Eyes.
TEST_F(ParameterBehavioursTest, AnAnimationEventSetsTheTriggerItNames) {
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    auto* trigger = rig->AddComponent<AnimationTrigger>();
    animator->transform()->SetParent(rig->transform(), false);
    // Builds Head below the rig and Eyes below Head; the variable holds the animator of Eyes, the
    // inner one.
    engine::Animator* head = ChildAnimator("Eyes", ChildAnimator("Head", rig->transform())->transform());
    const struct {
        const char* text;
        bool onBody;
        bool onEyes;
    } cases[] = {{"Go", true, false}, {"Head/Eyes;Go", false, true}, {"Nowhere;Go", false, false},
                 {"Head;Go;Extra", false, false}};
    for (const auto& c : cases) {
        // A trigger stays set until it is consumed or reset, so one from an earlier case would
        // otherwise show up in the next.
        animator->ResetTrigger("Go");
        head->ResetTrigger("Go");
        trigger->SetTrigger(c.text);
        EXPECT_EQ(animator->IsTriggerSet("Go"), c.onBody) << c.text;
        EXPECT_EQ(head->IsTriggerSet("Go"), c.onEyes) << c.text;
    }
}

}  // namespace
}  // namespace tolvan
