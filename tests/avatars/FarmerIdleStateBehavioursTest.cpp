// The farmer's animation states that put the farmer back to rest: the end of a state wakes a
// sitting or sleeping farmer (and leaves a walking one alone), and the end of a pose hides
// the held prop and returns the farmer to idle.

#include "avatars/FarmerIdleStateBehaviours.h"

#include <gtest/gtest.h>

#include "avatars/FarmerIdleObject.h"
#include "avatars/FarmerView.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Player.h"

namespace tolvan {
namespace {

class FarmerIdleStateBehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = engine::GameObject::Create("Farmer");
        farmer = root->AddComponent<FarmerView>();
        engine::GameObject* model = engine::GameObject::Create("Model", root->transform());
        animator = model->AddComponent<engine::Animator>();
        props = model->AddComponent<FarmerIdleObject>();
        prop = engine::GameObject::Create("Phone", model->transform());
        props->idleObjectModel = prop;
    }
    void TearDown() override { engine::Object::DestroyImmediate(root); }

    engine::Player player;
    engine::GameObject* root = nullptr;
    engine::GameObject* prop = nullptr;
    FarmerView* farmer = nullptr;
    engine::Animator* animator = nullptr;
    FarmerIdleObject* props = nullptr;
    engine::AnimatorStateInfo info{};
};

TEST_F(FarmerIdleStateBehavioursTest, TheEndOfAStateWakesOnlyASittingOrSleepingFarmer) {
    ChangeCharacterState wake;
    const struct {
        ActorState before, after;
    } rows[] = {{ActorState::Sleeping, ActorState::Idle},
                {ActorState::Sitting, ActorState::Idle},
                {ActorState::Walking, ActorState::Walking}};
    for (const auto& row : rows) {
        farmer->SetState(row.before);
        wake.OnStateExit(*animator, info, 0);
        EXPECT_EQ(farmer->State(), row.after) << static_cast<int>(row.before);
    }
}

TEST_F(FarmerIdleStateBehavioursTest, TheEndOfAPoseHidesThePropAndReturnsTheFarmerToIdle) {
    HideIdleObject hide;
    hide.OnStateEnter(*animator, info, 0);
    EXPECT_FALSE(prop->activeSelf());
    prop->SetActive(true);
    farmer->SetState(ActorState::OpeningFriendUi);
    ToggleIdleObject toggle;
    toggle.OnStateExit(*animator, info, 0);
    EXPECT_FALSE(prop->activeSelf());
    EXPECT_EQ(farmer->State(), ActorState::Idle);
}

}  // namespace
}  // namespace tolvan
