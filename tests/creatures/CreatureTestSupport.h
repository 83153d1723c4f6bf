/*
 * Gives each creature test a flat slab from -20 to 20 on both axes, marks the scene as loaded and
 * tears everything down again. Creatures and farmers made through the helpers are placed first,
 * then recorded in one list that the teardown walks. The player list, the scene flag, the points
 * of interest and the tutorial hacks are shared state outside the fixture, so they are reset by
 * hand before the navigation base shuts down.
 */
#pragma once

// Shared by the creature tests: a 40 m square of ground with a navigation mesh, creatures
// with an agent on it, and farmers standing or walking about.

#include <functional>
#include <string>
#include <vector>

#include "avatars/FarmerView.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "creatures/creature/PointOfInterestBase.h"
#include "engine/NavigationTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tutorial/TutorialHacks.h"

namespace tolvan::testing {

class CreatureTest : public engine::testing::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        MakeSurface({engine::testing::Slab(-20, 20, -20, 20)}, "Ground");
        Game::IsSceneLoaded().Set();
    }
    void TearDown() override {
        for (const engine::Handle<engine::GameObject>& object : objects) {
            // A handle whose object the test has already destroyed yields null and is skipped.
            if (engine::GameObject* alive = object.Get()) engine::Object::DestroyImmediate(alive);
        }
        Game::PlayersInScene().clear();
        Game::IsSceneLoaded().Unset();
        PointOfInterestBase::AllPointsOfInterest().clear();
        TutorialHacks::Reset();
        NavigationTest::TearDown();
    }

    CreatureBehaviour* Creature(const engine::Vector3& at,
                                const std::function<void(CreatureAiOptions&)>& configure = {}, bool start = true) {
        engine::GameObject* object = engine::GameObject::Create("Critter " + std::to_string(objects.size()));
        // Stays inactive until position, components and options are all in place, so activation
        // finds a complete creature.
        object->SetActive(false);
        object->transform()->SetPosition(at);
        object->AddComponent<engine::NavMeshAgent>();
        object->AddComponent<engine::Animator>();
        auto* creature = object->AddComponent<CreatureBehaviour>();
        CreatureAiOptions options;
        options.CanIdle = true;
        options.IdleOptions.HasIdleAnims = false;
        options.IdleOptions.CustomIdleAnimLengthInSecs = {true, 1.0f};
        options.FollowOptions.HasFollowWalkAnim = false;
        options.FleeOptionsData.HasFleeRunAnim = false;
        // Runs after the defaults above, so a test can override any of them.
        if (configure) configure(options);
        creature->SetAiOptions(options);
        objects.push_back(object);
        object->SetActive(true);
        // With start = false the creature is active but its AI is not started, leaving the moment
        // to the test.
        if (start) creature->StartAi();
        return creature;
    }

    FarmerView* Farmer(const engine::Vector3& at, bool walking = false) {
        engine::GameObject* object = engine::GameObject::Create("Farmer " + std::to_string(objects.size()));
        object->transform()->SetPosition(at);
        auto* farmer = object->AddComponent<FarmerView>();
        if (walking) farmer->SetState(ActorState::Walking);
        // Enters the farmer in the game-wide player list, which the teardown empties.
        Game::PlayersInScene().emplace_back(farmer);
        objects.push_back(object);
        return farmer;
    }

    static float DistanceBetween(const engine::Component& a, const engine::Component& b) {
        return engine::Vector3::Distance(a.transform()->position(), b.transform()->position());
    }

    // Handles: a test may destroy its objects itself.
    std::vector<engine::Handle<engine::GameObject>> objects;
};

}  // namespace tolvan::testing
