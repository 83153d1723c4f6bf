// The small state behaviours that set animator parameters: a loop counter drawn only at 0
// and lowered on every exit, an int draw that never repeats itself, and the float and bool
// setters that act on entry or exit as configured.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "creatures/RandomIntParam.h"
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

class ParameterBehavioursTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        saved = engine::Random::GetState();
        engine::Random::InitState(99);
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->controllerName = "Creature";
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        engine::AnimatorState idle;
        idle.name = "Idle";
        layer.states = {idle};
        controller->layerList = {layer};
        for (const auto& [name, type] : {std::pair{"Loop", AnimatorControllerParameterType::Int},
                                         std::pair{"Pick", AnimatorControllerParameterType::Int},
                                         std::pair{"F", AnimatorControllerParameterType::Float},
                                         std::pair{"B", AnimatorControllerParameterType::Bool}}) {
            engine::AnimatorControllerParameter parameter;
            parameter.name = name;
            parameter.type = type;
            controller->parameterList.push_back(parameter);
        }
        controller->Finish();
        animator = engine::GameObject::Create("Creature")->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
    }
    void TearDown() override {
        engine::Random::SetState(saved);
        EngineTest::TearDown();
    }
    void Enter(engine::StateMachineBehaviour& behaviour) {
        behaviour.OnStateEnter(*animator, animator->GetCurrentAnimatorStateInfo(0), 0);
    }
    void Exit(engine::StateMachineBehaviour& behaviour) {
        behaviour.OnStateExit(*animator, animator->GetCurrentAnimatorStateInfo(0), 0);
    }

    engine::Rng::State saved{};
    engine::Animator* animator = nullptr;
};

TEST_F(ParameterBehavioursTest, ALoopIsDrawnAtZeroAndCountsDownOnEachExit) {
    RandomLoop loop;
    loop.ParamName = "Loop";
    std::set<int> drawn;
    for (int round = 0; round < 50; ++round) {
        Enter(loop);
        const int count = animator->GetInteger("Loop");
        ASSERT_GE(count, 1);
        ASSERT_LE(count, 3);
        drawn.insert(count);
        for (int left = count; left > 0; --left) {
            Exit(loop);
            EXPECT_EQ(animator->GetInteger("Loop"), left - 1);
            if (left > 1) {
                Enter(loop);  // not 0: no new draw
                EXPECT_EQ(animator->GetInteger("Loop"), left - 1);
            }
        }
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

TEST_F(ParameterBehavioursTest, ASmartIntDrawAlternatesAndASingleValueIsAlwaysSet) {
    RandomIntParam pick;
    pick.paramName = "Pick";
    pick.Max = 2;
    pick.SmartRandom = true;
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
    Enter(onExit);
    EXPECT_FLOAT_EQ(animator->GetFloat("F"), 0.0f);
    Exit(onExit);
    EXPECT_FLOAT_EQ(animator->GetFloat("F"), 0.75f);

    SetAnimatorFloatParameter random;
    random.ParameterNameToSet = "F";
    random.Value = 5.0f;
    random.SetToRandom01Float = true;
    Enter(random);
    EXPECT_GE(animator->GetFloat("F"), 0.0f);
    EXPECT_LE(animator->GetFloat("F"), 1.0f);

    SetAnimatorBoolParameter onEnter;
    onEnter.ParameterNameToSet = "B";
    onEnter.Value = true;
    Exit(onEnter);
    EXPECT_FALSE(animator->GetBool("B"));
    Enter(onEnter);
    EXPECT_TRUE(animator->GetBool("B"));
}

}  // namespace
}  // namespace tolvan
