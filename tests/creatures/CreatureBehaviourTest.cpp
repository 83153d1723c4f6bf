// A creature's local AI on a small ground: what it decides, when it flees or follows a
// farmer, forced moves, feeding, and how visibility and StopAi switch its decisions.

#include "creatures/creature/CreatureBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "creatures/CreatureTestSupport.h"
#include "engine/time/Time.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using engine::LogType;
using engine::Vector3;

class CreatureBehaviourTest : public testing::CreatureTest {};

// Matches by prefix, because the text after it names the creature. Returning a count lets a test
// tell one report from a report on every frame.
std::size_t EmptyDecisionErrors(const testing::LogCapture& log) {
    std::size_t count = 0;
    for (const std::string& message : log.Messages(LogType::Error)) {
        if (message.starts_with("Infinite Loop or no idle/roaming behaviors enabled!! ")) ++count;
    }
    return count;
}

TEST_F(CreatureBehaviourTest, WithNothingToDoTheEmptyDecisionIsLoggedOncePerStretch) {
    testing::LogCapture log;
    // With idling switched off this creature has nothing left to choose, so each decision comes up
    // empty.
    CreatureBehaviour* creature = Creature({0, 0, 0}, [](CreatureAiOptions& o) { o.CanIdle = false; });
    // Ten frames in a row without a possible state must give one error, not ten.
    player->RunFrames(10, 0.1);
    EXPECT_EQ(creature->GetState(), CreatureState::DECIDING);
    EXPECT_EQ(EmptyDecisionErrors(log), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, "Infinite Loop or no idle/roaming behaviors enabled!! Critter 0"));

    // A decision that succeeds ends the stretch; the next empty one is reported again.
    creature->MutableAiOptions().CanIdle = true;
    Step();
    EXPECT_EQ(creature->GetState(), CreatureState::IDLE);
    creature->MutableAiOptions().CanIdle = false;
    // Turning hungry makes the idle creature decide again. Idling is off once more, so that
    // decision is empty and opens a second stretch, which adds one error over the five frames.
    creature->SetToHungry();
    player->RunFrames(5, 0.1);
    EXPECT_EQ(EmptyDecisionErrors(log), 2u);
}

TEST_F(CreatureBehaviourTest, DecisionWeightsPickTheOnlyPossibleStateOrIdleWhenAllWeightsAreZero) {
    // The first two rows allow a single state, so the weights have nothing to decide. The third
    // allows both with a total weight of 0, where no share can be drawn, and idling is the
    // fallback.
    struct Case {
        bool canIdle, canRoam;
        int idleWeight;
        float roamWeight;
        CreatureState expected;
    } cases[] = {
        {true, false, 1, 1.0f, CreatureState::IDLE},
        {false, true, 1, 1.0f, CreatureState::ROAMING},
        {true, true, 0, 0.0f, CreatureState::IDLE},
    };
    for (const Case& c : cases) {
        CreatureBehaviour* creature = Creature({0, 0, 0}, [&](CreatureAiOptions& o) {
            o.CanIdle = c.canIdle;
            o.CanRoam = c.canRoam;
            o.IdleOptions.IdleProbabilityWeight = c.idleWeight;
            o.RoamOptions.RoamProbabilityWeight = c.roamWeight;
        });
        Step();
        EXPECT_EQ(creature->GetState(), c.expected) << c.canIdle << c.canRoam << c.idleWeight;
        // Removed at once, so the next case has the ground to itself.
        engine::Object::DestroyImmediate(creature->gameObject());
    }
}

TEST_F(CreatureBehaviourTest, RoamingWithDisableInTutorialWaitsForTheTutorialToBeCompleted) {
    CreatureBehaviour* creature = Creature({0, 0, 0}, [](CreatureAiOptions& o) {
        // With idling off, roaming is the only choice. While the tutorial is open that choice is
        // barred, so the decision stays empty and the state remains DECIDING.
        o.CanIdle = false;
        o.CanRoam = true;
        o.RoamOptions.DisableInTutorial = true;
    });
    Step();
    EXPECT_EQ(creature->GetState(), CreatureState::DECIDING);
    // The answer goes to TutorialHacks and not to the creature, which must notice the change at
    // its next decision.
    TutorialHacks::HandleIsTutorialCompletedResponse(true);
    Step();
    EXPECT_EQ(creature->GetState(), CreatureState::ROAMING);
}

TEST_F(CreatureBehaviourTest, AFarmerWithinTheFleeDistanceMakesTheCreatureRunAway) {
    CreatureBehaviour* creature = Creature({0, 0, 0}, [](CreatureAiOptions& o) {
        o.WillFleeFromPlayer = true;
        o.WillFollowPlayer = true;  // the flee check comes first
        o.FleeOptionsData.FleeReactionDistance = 3.0f;
        // Even the shortest flight of 4 is longer than the reaction distance of 3, so the creature
        // can end up out of the farmer's reach, as checked below.
        o.FleeOptionsData.MinMaxFleeDistance = {4.0f, 5.0f};
    });
    FarmerView* farmer = Farmer({1.5f, 0, 0});
    Step();
    EXPECT_EQ(creature->GetState(), CreatureState::FLEE_FROM_PLAYER);
    player->RunFor(4.0, 0.1);
    EXPECT_GT(DistanceBetween(*creature, *farmer), 3.0f);
    EXPECT_LT(creature->transform()->position().x, 0.0f) << "it ran away from the farmer's side";
}

// A scene change takes the farmers away while a creature runs from one: destroyed with the
// old scene, or taken off the scene's list first. The creature stops fleeing; it does not
// chase a farmer who is gone ("farmerDistancesSorted.Count is 0").
TEST_F(CreatureBehaviourTest, AFarmerWhoLeavesMidFleeEndsTheFleeWithoutTheEmptyListError) {
    for (const bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed ? "farmer destroyed" : "farmer taken off the scene's list");
        testing::LogCapture log;
        CreatureBehaviour* creature = Creature({0, 0, 0}, [](CreatureAiOptions& o) {
            o.WillFleeFromPlayer = true;
            o.FleeOptionsData.FleeReactionDistance = 6.0f;
            // Flights of at most 1.5 keep the creature well within the reaction distance of 6, so
            // it is still fleeing when the farmer goes.
            o.FleeOptionsData.MinMaxFleeDistance = {1.0f, 1.5f};
        });
        FarmerView* farmer = Farmer({1.0f, 0, 0});
        player->RunFor(0.3, 0.1);
        ASSERT_EQ(creature->GetState(), CreatureState::FLEE_FROM_PLAYER);
        // Both cases first take the farmer off the list. The destroyed case then puts a handle
        // back while he still exists, so that destroying him leaves an entry whose object is gone.
        std::erase(Game::PlayersInScene(), engine::Handle<FarmerView>(farmer));
        if (destroyed) {
            Game::PlayersInScene().emplace_back(farmer);  // destruction leaves a dead entry behind
            engine::Object::DestroyImmediate(farmer->gameObject());
        }
        player->RunFor(3.0, 0.1);
        // The streamed part runs only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(log.Messages(LogType::Error).empty()) << log.Messages(LogType::Error).front();
        // A dead entry must not count as a farmer, so the sorted list is empty in both cases.
        EXPECT_TRUE(creature->FarmerDistancesSorted()->empty());
        EXPECT_NE(creature->GetState(), CreatureState::FLEE_FROM_PLAYER);
        engine::Object::DestroyImmediate(creature->gameObject());
        // The scene's list outlives the round, and in the destroyed case it still holds the dead
        // entry.
        Game::PlayersInScene().clear();
    }
}

TEST_F(CreatureBehaviourTest, WithoutFarmersNeitherFleeingNorFollowingStarts) {
    CreatureBehaviour* creature = Creature({0, 0, 0}, [](CreatureAiOptions& o) {
        o.WillFleeFromPlayer = true;
        o.WillFollowPlayer = true;
    });
    player->RunFrames(5, 0.1);
    EXPECT_TRUE(creature->FarmerDistancesSorted()->empty());
    EXPECT_EQ(creature->GetState(), CreatureState::IDLE);
}

TEST_F(CreatureBehaviourTest, AFollowerKeepsItsDistanceOnItsOwnSideOfTheFarmer) {
    // The creature starts at x = 1.5 with the farmer at the origin. Keeping a distance of 1 on its
    // own side means ending near x = 1, neither at -1 nor on top of the farmer.
    CreatureBehaviour* creature = Creature({1.5f, 0, 0}, [](CreatureAiOptions& o) {
        o.WillFollowPlayer = true;
        o.FollowOptions.KeepDistanceFromPlayerWhileFollowing = 1.0f;
    });
    Farmer({0, 0, 0}, true);
    Step();
    EXPECT_EQ(creature->GetState(), CreatureState::FOLLOW_PLAYER);
    EXPECT_TRUE(creature->IsFollowing());
    player->RunFor(3.0, 0.1);
    EXPECT_NEAR(creature->transform()->position().x, 1.0f, 0.3f);
}

TEST_F(CreatureBehaviourTest, AFollowerStandingOnTheFarmerStillGetsAFiniteAim) {
    CreatureBehaviour* creature = Creature({2, 0, 2}, [](CreatureAiOptions& o) { o.WillFollowPlayer = true; });
    // Both stand on the same point, so the direction from one to the other has length zero;
    // dividing by that length would give NaN coordinates.
    Farmer({2, 0, 2}, true);
    player->RunFor(1.0, 0.1);
    const Vector3 destination = creature->NavMeshAgent()->destination();
    EXPECT_TRUE(std::isfinite(destination.x) && std::isfinite(destination.z));
}

TEST_F(CreatureBehaviourTest, AForcedMoveArrivesCallsBackOnceAndEntersItsNextState) {
    CreatureBehaviour* creature = Creature({0, 0, 0}, [](CreatureAiOptions& o) {
        o.WillFleeFromPlayer = true;
        o.WalkAnim.Enabled = true;
        o.WalkSpeed = 2.0f;
    });
    // The callbacks hold both counters by reference, so the counters have to stay alive for as
    // long as the move can run.
    int reached = 0;
    int distanceReached = 0;
    CreatureMoveToInfo move(
        {6, 0, 0}, false, [&] { ++reached; }, std::make_shared<OnDistanceReached>(2.0f, [&] { ++distanceReached; }),
        CreatureState::IDLE, CreatureMoveMode::Walk, OptionalFloat{});
    creature->ForceMoveToDestination(std::move(move));
    EXPECT_FALSE(creature->AiCullingEnabled()) << "a forced move goes on while off screen";
    // A farmer close by does not interrupt a forced move.
    Farmer({0.5f, 0, 0.5f});
    // Six units at 2 per second take about 3 seconds, so the creature is still under way after 1
    // and should have arrived well before the 7 seconds that have passed at the later checks.
    player->RunFor(1.0, 0.1);
    EXPECT_EQ(creature->GetState(), CreatureState::WALK_TO_DESTINATION);
    player->RunFor(6.0, 0.1);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(distanceReached, 1) << "the distance trigger fires once, not every tick";
    // The move asks for IDLE next, but further decisions can follow in the time left over, so only
    // the end of the walk is checked.
    EXPECT_NE(creature->GetState(), CreatureState::WALK_TO_DESTINATION);
    EXPECT_TRUE(creature->AiCullingEnabled());
    // This differs from the WalkSpeed of 2, so a speed left over from the move would show.
    EXPECT_FLOAT_EQ(creature->NavMeshAgent()->speed, 3.5f) << "the agent's own speed is back";
}

TEST_F(CreatureBehaviourTest, FeedingEndsSatisfiedAndStaysSoUntilSetHungry) {
    CreatureBehaviour* creature = Creature({0, 0, 0});
    // The 2.5 is the feeding time in seconds. The checks sit on either side of it: still feeding
    // after 2.3 seconds, finished half a second later.
    creature->FeedAnimal({true, 2.5f});
    Step();
    EXPECT_EQ(creature->GetState(), CreatureState::FEEDING);
    player->RunFor(2.3, 0.1);
    EXPECT_EQ(creature->GetState(), CreatureState::FEEDING);
    player->RunFor(0.5, 0.1);
    EXPECT_EQ(creature->GetState(), CreatureState::SATISFIED);
    // The long wait shows that being satisfied does not wear off by itself within 100 seconds;
    // SetToHungry is what ends it.
    player->RunFor(100.0, 0.5);
    EXPECT_EQ(creature->GetState(), CreatureState::SATISFIED);
    creature->SetToHungry();
    Step();
    EXPECT_EQ(creature->GetState(), CreatureState::IDLE);
}

TEST_F(CreatureBehaviourTest, AnInvisibleCreatureMakesNoDecisionsAndAStoppedOneStaysStopped) {
    CreatureBehaviour* creature = Creature({0, 0, 0}, {}, false);
    EXPECT_FALSE(creature->AiEnabled()) << "not seen yet";
    player->RunFrames(3, 0.1);
    // No action at all, not even idling, because an unseen creature has not decided anything yet.
    EXPECT_EQ(creature->CurrentAction(), nullptr);
    creature->OnVisibilityStateChanged(true);
    Step();
    EXPECT_EQ(creature->GetState(), CreatureState::IDLE);

    testing::LogCapture log;
    creature->StopAi(false, true);
    // The same call started the AI a few lines above. After StopAi it must have no effect, so an
    // explicit stop outranks visibility.
    creature->OnVisibilityStateChanged(true);
    EXPECT_FALSE(creature->AiEnabled());
    creature->StopAi(false, true);
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "CreatureBehaviour.StopAI(): Ignored as AI is already stopped (Critter"));
}

TEST_F(CreatureBehaviourTest, APointOfInterestLabelComesOnlyWithVisiting) {
    CreatureBehaviour* plain = Creature({0, 0, 0}, [](CreatureAiOptions& o) {
        o.HasPointOfInterestOptions.PoiCreatureLabel = PoiCreatureLabel::Lumberjack;
    });
    CreatureBehaviour* visitor = Creature({0, 0, 0}, [](CreatureAiOptions& o) {
        o.CanVisitPointsOfInterest = true;
        o.HasPointOfInterestOptions.PoiCreatureLabel = PoiCreatureLabel::Lumberjack;
    });
    // Both creatures carry the same label in their options and differ only in
    // CanVisitPointsOfInterest. Without that flag the getter reports None in place of the
    // configured label.
    EXPECT_EQ(plain->PoiCreatureLabel(), PoiCreatureLabel::None);
    EXPECT_EQ(visitor->PoiCreatureLabel(), PoiCreatureLabel::Lumberjack);
}

}  // namespace
}  // namespace tolvan
