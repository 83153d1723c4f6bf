// The creatures of the app package's farm: each has a state machine with the placeholders its
// actions fill and a collider to be tapped on, and a tap on one, as the player's finger gives
// it, plays its reaction clip.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "creatures/feature/CreaturePresenter.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Player.h"
#include "support/ContentFarmLevel.h"
#include "support/ContentFarmScene.h"
#include "support/AnimationErrors.h"
#include "support/LogCapture.h"
#include "world/scene/LevelController.h"

namespace tolvan {
namespace {

// Loads the content farm level for each test and works with the creatures found in it. One test
// only reads their animators, options and colliders. The other runs the level until a chicken's
// decisions are on, projects its collider onto the screen, injects a tap there and steps frames to
// see the reaction begin and end. The log capture is a member, built before SetUp runs, so
// animation errors logged while the level loads count as well.
constexpr int64_t kMyId = 1001;
// At 30 frames a second, the tap gets 6 frames or 0.2 seconds to take effect, and the reaction
// another 45 frames or 1.5 seconds to end.
constexpr double kFrame = 1.0 / 30.0;

class ShippedCreaturesTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running on a half-loaded level; TearDown
    // still runs.
    void SetUp() override { ASSERT_TRUE(testing::SetUpContentFarmLevel(player, kMyId)); }
    void TearDown() override {
        // Injected input is static state and would otherwise reach the next test.
        engine::Input::Reset();
        testing::UnloadContentScenes();
    }

    engine::Player player;
    testing::LogCapture log;
};

TEST_F(ShippedCreaturesTest, EveryCreatureHasThePlaceholdersOfItsActionsAndAColliderToTap) {
    const auto creatures = engine::GameObject::FindObjectsOfType<CreatureBehaviour>();
    // Keeps the loop from passing over an empty or nearly empty list when the level has lost its
    // creatures.
    ASSERT_GE(creatures.size(), 8u);
    for (CreatureBehaviour* creature : creatures) {
        SCOPED_TRACE(creature->gameObject()->name());
        ASSERT_NE(creature->Animator(), nullptr);
        const auto controller = creature->Animator()->runtimeAnimatorController();
        ASSERT_NE(controller, nullptr);
        // These are expectations, not assertions, so one run reports every missing placeholder of
        // every creature. A controller without one of them has nothing for the matching action's
        // clip to replace.
        for (const char* placeholder : {"ph_idle", "ph_roam", "ph_follow", "ph_flee", "ph_click", "ph_general_purpose",
                                        "ph_approach_poi", "ph_poi_actor_interaction"})
            EXPECT_NE(controller->FindClip(placeholder), nullptr) << placeholder;
        EXPECT_TRUE(creature->AiOptions().HasClickReaction);
        EXPECT_NE(creature->AiOptions().HasClickReactionOptions.ClickReactionAnim, nullptr);
        EXPECT_NE(creature->ClickCollider(), nullptr);
    }
    EXPECT_TRUE(tolvan::testing::AnimationErrors(log).empty()) << log.Output();
}

TEST_F(ShippedCreaturesTest, ATapOnAChickenPlaysItsReactionAndItDecidesAnewAfterwards) {
    engine::GameObject* chicken = engine::GameObject::Find("Chicken 1");
    ASSERT_NE(chicken, nullptr);
    auto* creature = chicken->GetComponent<CreatureBehaviour>();
    ASSERT_NE(creature, nullptr);
    // Seen by the camera, the creature decides.
    player.RunFrames(10, kFrame);
    ASSERT_TRUE(creature->AiEnabled());

    const LevelController* level = Game::LevelController().Get();
    const engine::Vector3 screen =
        level->CamMain->WorldToScreenPoint(creature->ClickCollider()->bounds().center);
    // The z of a screen point is its depth before the camera. Behind the camera x and y would
    // still be numbers, but a tap there would not mean this chicken.
    ASSERT_GT(screen.z, 0.0f) << "the chicken is in front of the camera";
    engine::Input::InjectTap(engine::Vector2(screen.x, screen.y));
    player.RunFrames(6, kFrame);
    EXPECT_EQ(creature->GetState(), CreatureState::PLAY_CLICK_REACTION);
    // The count of one also shows that the tap reached no other creature.
    EXPECT_NE(CreaturePresenter::Summary().find("1 reacting to a tap"), std::string::npos) << CreaturePresenter::Summary();
    EXPECT_TRUE(creature->Animator()->GetCurrentAnimatorStateInfo(0).IsName("ClickReaction"));
    // The state's name alone does not tell which clip plays. The override controller maps the
    // placeholder to the real clip, so looking up ph_click shows that the chicken's own clip was
    // put in.
    const auto* overrides =
        dynamic_cast<const engine::AnimatorOverrideController*>(creature->Animator()->runtimeAnimatorController().get());
    ASSERT_NE(overrides, nullptr);
    ASSERT_NE(overrides->Get("ph_click"), nullptr);
    EXPECT_EQ(overrides->Get("ph_click")->name, "chicken_click_reaction");

    // The reaction lasts its clip, then the chicken goes back to its own ways.
    player.RunFrames(45, kFrame);
    EXPECT_NE(creature->GetState(), CreatureState::PLAY_CLICK_REACTION);
    EXPECT_TRUE(tolvan::testing::AnimationErrors(log).empty()) << log.Output();
}

}  // namespace
}  // namespace tolvan
