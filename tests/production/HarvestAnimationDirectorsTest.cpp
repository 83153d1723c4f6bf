// The directors a harvestable object's content may choose: the clip director plays its
// named clips in step with the harvest, waits for its own set-up, and frees the way of a
// depleted object.

#include "production/harvesting/HarvestableObjSimpleAnimationDirector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "support/LogCapture.h"
#include "ui/HudTestSupport.h"

namespace tolvan {
namespace {

using Director = HarvestableObjSimpleAnimationDirector;

// Steps a clip director through ready, working, finishing, depleted and regrown, and checks which
// clip plays and whether the navigation obstacle blocks. The clips made here have only a name and
// a length, and the waits are chosen from those lengths. The director builds its clip player on
// the first step, so a trigger given earlier changes the state at once but plays only after that
// step. Finishing leads to depleted by itself when its clip ends, unless a regrow comes between.
engine::AnimationClipRef Clip(const std::string& name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

class ClipDirectorTest : public testing::HudTest {
protected:
    // With `allClips` false the tool-hit and working clips stay null, while finish and depleted
    // are still there. The set-up has not run when this returns, so a test can change the clips or
    // add components before its first Step.
    Director* Make(bool allClips = true) {
        engine::GameObject* tree = engine::GameObject::Create("berry bush");
        obstacle = tree->AddComponent<engine::NavMeshObstacle>();
        auto* director = tree->AddComponent<Director>();
        director->HarvestableState = Clip("stand", 1.0f);
        director->FinishHarvesting = Clip("fall", 0.5f);
        director->DepletedState = Clip("stump", 1.0f);
        director->ToolImpact = allClips ? Clip("shake", 0.2f) : nullptr;
        director->HarvestingInProcess = allClips ? Clip("work", 1.0f) : nullptr;
        director->DisableNavMeshObstacleOnHarvest = true;
        director->NavMeshObstacle = obstacle;
        return director;
    }
    // False while there is no clip player yet, so it can be asked before the set-up.
    static bool Playing(Director* director, const char* state) {
        return director->ClipPlayer() != nullptr && director->ClipPlayer()->IsPlaying(state);
    }
    engine::NavMeshObstacle* obstacle = nullptr;
};

TEST_F(ClipDirectorTest, TheSetUpReplacesOtherPlayersAndStandsTheObjectReady) {
    Director* director = Make();
    // Added before the first step, so the set-up finds an Animator on the object and has to remove
    // it in favour of its own clip player.
    director->gameObject()->AddComponent<engine::Animator>();
    Step();
    ASSERT_TRUE(director->IsSetUp());
    EXPECT_EQ(director->gameObject()->GetComponent<engine::Animator>(), nullptr);
    EXPECT_EQ(director->ClipPlayer()->GetClipCount(), 5);
    EXPECT_TRUE(Playing(director, Director::HarvestableStateName));
}

TEST_F(ClipDirectorTest, TriggersBeforeTheSetUpPlayOnceItIsDone) {
    Director* director = Make();
    // No step has run, so there is no player to play on. The state must be remembered, and the
    // set-up then starts the depleted clip instead of the standing one.
    director->TriggerDepleteImmediately();
    EXPECT_EQ(director->harvestingState, Director::State::DepletedState) << "the state moves at once";
    EXPECT_EQ(director->ClipPlayer(), nullptr);
    Step();
    EXPECT_TRUE(Playing(director, Director::DepletedStateName));
    EXPECT_FALSE(obstacle->enabled());
}

TEST_F(ClipDirectorTest, FinishingPlaysItsClipOnceThenLiesDepleted) {
    Director* director = Make();
    Step();
    director->TriggerInteractionProcessAnim();
    EXPECT_TRUE(Playing(director, Director::HarvestingInProcessStateName));
    director->TriggerFinishHarvesting();
    EXPECT_TRUE(Playing(director, Director::FinishHarvestingStateName));
    EXPECT_FALSE(obstacle->enabled()) << "the way is free from the finish on";
    // 0.2 seconds into a clip of 0.5. Had the second trigger restarted it, its time would be back
    // near 0 and fail the 0.1 bound.
    Run(0.2);
    director->TriggerFinishHarvesting();
    EXPECT_GT(director->ClipPlayer()->GetState(Director::FinishHarvestingStateName)->time, 0.1f)
        << "the second finish does not start the clip over";
    // Together 0.7 seconds since the finish began, past the clip's 0.5, so the switch to depleted
    // has happened.
    Run(0.5);
    EXPECT_TRUE(Playing(director, Director::DepletedStateName));
}

TEST_F(ClipDirectorTest, ARegrowDuringTheFinishKeepsTheObjectStandingAndBlocking) {
    Director* director = Make();
    Step();
    director->TriggerFinishHarvesting();
    // The regrow arrives while the switch to depleted is still pending. If that were left to run,
    // it would lay the object down again at 0.5 seconds and open the way through a standing
    // object.
    director->TriggerRegrow();
    Run(0.7);  // past the finish clip's end, within the standing clip
    EXPECT_TRUE(Playing(director, Director::HarvestableStateName));
    EXPECT_FALSE(Playing(director, Director::DepletedStateName)) << "the pending switch to depleted was cancelled";
    EXPECT_TRUE(obstacle->enabled());
    EXPECT_EQ(director->harvestingState, Director::State::Harvestable);
}

TEST_F(ClipDirectorTest, MissingClipsAreLoggedAndTheirTriggersDoNothingMore) {
    testing::LogCapture log;
    Director* director = Make(false);
    // Together with Make(false) this leaves only the finish and depleted clips, so the three
    // triggers below have nothing to play.
    director->HarvestableState = nullptr;
    Step();
    director->TriggerToolHit();
    director->TriggerInteractionProcessAnim();
    director->TriggerRegrow();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No harvestableState set for object berry bush"));
    EXPECT_FALSE(log.AnyContains("Couldn't trigger InteractionProcessAnim"))
        << "an object without a working clip has nothing to try";
    EXPECT_TRUE(obstacle->enabled());
    // Removes the clip from the player but not from the director, so the director still has a clip
    // to try and the failed attempt gives the warning, unlike the silent case above.
    director->ClipPlayer()->RemoveClip(Director::DepletedStateName);
    director->TriggerDepleteImmediately();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Couldn't trigger DepleteImmediately on object: berry bush"));
}

}  // namespace
}  // namespace tolvan
