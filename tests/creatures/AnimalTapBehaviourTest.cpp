// A tap on an animal starts its tap state in the state machine below it and runs what the
// content hangs on the tap; an animal without a machine or an action still takes the tap.

#include <gtest/gtest.h>

#include "creatures/anim/AnimalTapBehaviour.h"
#include "engine/EngineTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "support/OneStateController.h"

namespace tolvan {
namespace {

using P = engine::AnimatorControllerParameterType;

class AnimalTapBehaviourTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        animal = engine::GameObject::Create("Hen");
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(animal);
        EngineTest::TearDown();
    }
    engine::GameObject* animal = nullptr;
};

TEST_F(AnimalTapBehaviourTest, ATapStartsTheTapStateOfTheMachineBelowAndRunsTheAction) {
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    rig->transform()->SetParent(animal->transform(), false);
    auto* machine = rig->AddComponent<engine::Animator>();
    machine->SetRuntimeAnimatorController(testing::OneStateController("Idle", {{"TriggerTap", P::Trigger}}));
    auto* tap = animal->AddComponent<AnimalTapBehaviour>();
    int actions = 0;
    tap->TapAction = [&actions] { ++actions; };
    engine::PointerEventData click;
    tap->OnPointerClick(click);
    EXPECT_TRUE(machine->IsTriggerSet("TriggerTap"));
    EXPECT_EQ(actions, 1);
}

TEST_F(AnimalTapBehaviourTest, AnAnimalWithoutMachineOrActionStillTakesTheTap) {
    auto* tap = animal->AddComponent<AnimalTapBehaviour>();
    engine::PointerEventData click;
    tap->OnPointerClick(click);
    EXPECT_FALSE(tap->tapReactionPlayer.IsPlaying());
}

}  // namespace
}  // namespace tolvan
