// The animals of animal buildings: one per crafting slot, adopted before spawned, placed at
// home or walking there, following their slot's cooldown to the feeder and back, the
// feeder's grain level, the shed's eating animal and milk plane, and release on a rotation.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingView.h"
#include "buildings/ICraftingBuildingView.h"
#include "buildings/animals/AnimalPresenter.h"
#include "buildings/animals/CowShedVisualBehaviour.h"
#include "buildings/animals/FeederStateSetter.h"
#include "buildings/animals/InstantCraftingBuildingAnimalBehavior.h"
#include "buildings/animals/InstantCraftingBuildingAnimalParameters.h"
#include "client/ClientTypes.h"
#include "core/Game.h"
#include "creatures/anim/KeepRotationAnimatorBehaviour.h"
#include "creatures/anim/MoveTo.h"
#include "creatures/anim/NavMeshReachTarget.h"
#include "creatures/anim/RandomWalkTargetInfo.h"
#include "creatures/WeightedRandomSelector.h"
#include "engine/NavigationTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "production/buildings/CraftingSlotData.h"
#include "buildings/SceneCleanup.h"
#include "support/LogCapture.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan {
namespace {

// A crafting building whose slots' cooldowns the case sets.
class TestCraftingView : public BuildingView, public ICraftingBuildingView {
public:
    // An index outside the vector counts as not busy. With two entries, index 2 returns false, so
    // a view whose cooldowns were never filled reports its slots as free.
    bool IsSlotOnCooldown(int32_t index) const override {
        return index >= 0 && index < static_cast<int32_t>(cooldowns.size()) && cooldowns[static_cast<size_t>(index)];
    }
    // Writing here notifies nobody. The case has to call OnSlotDataUpdated or
    // OnProductionStateChanged afterwards for the behaviour to look at it.
    std::vector<bool> cooldowns;
};

// The states have no transitions, so a trigger stays set until a test resets it, and that lets
// tests read triggers as a record of what was asked. The offset's default of -1 lies outside the 0
// to 1 range of real values, which shows whether it was ever written. Approach holds two
// NavMeshReachTarget behaviours that only ComponentId tells apart.
const char* kAnimalController = R"({
  "name": "Chicken",
  "parameters": [{"name": "TriggerRunToFeedingSpot", "type": "Trigger"},
                 {"name": "TriggerChoseRandomWalkTarget", "type": "Trigger"},
                 {"name": "TriggerChoseRandomRunTarget", "type": "Trigger"},
                 {"name": "OneTimeEatCycleOffset", "type": "Float", "default": -1.0},
                 {"name": "AgentWalkSpeed", "type": "Float"}, {"name": "AgentWalkAcceleration", "type": "Float"},
                 {"name": "AgentRunSpeed", "type": "Float"}, {"name": "AgentRunAcceleration", "type": "Float"},
                 {"name": "TriggerStartEat", "type": "Trigger"}, {"name": "TriggerStopEat", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Roam",
    "states": [{"name": "Roam", "behaviours": [{"$type": "Tolvan.WeightedRandomSelector"}]},
               {"name": "Approach", "behaviours": [{"$type": "Tolvan.NavMeshReachTarget", "ComponentId": "Wander"},
                                                   {"$type": "Tolvan.NavMeshReachTarget", "ComponentId": "ApproachFeeding"}]},
               {"name": "Eat", "behaviours": [{"$type": "Tolvan.KeepRotationAnimatorBehaviour"}]}]}]
})";

std::shared_ptr<engine::AnimatorController> AnimalController() {
    return engine::AnimatorController::FromJson(nlohmann::json::parse(kAnimalController));
}

// Sets up a flat walkable ground and the global state the animals rely on: the navigation helper,
// the loading screen flag and the static list of all animals. These outlive a single test, so
// TearDown has to put each of them back.
class AnimalBuildingTest : public engine::testing::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        RegisterClientTypes();
        engine::TypeRegistry::Register<TestCraftingView>("Tolvan.Test.CraftingView").Base<BuildingView>();
        // The name matters, because DestroyRoots("Ground") uses it to spare this surface when a
        // test clears the scene half way.
        MakeSurface({engine::testing::Slab(-20, 20, -20, 20)}, "Ground");
        Step();
        // A fixed seed makes the random eating offsets and roaming points the same on each run.
        engine::Random::InitState(42);
        Game::NavMeshHelper() = std::make_shared<NavMeshHelper>();
        Game::NavMeshHelper()->RegenerateTriangulationData();
        // Signalled by hand once the triangulation is there, so that whatever waits for the mesh
        // finds its data.
        Game::NavMeshHelper()->navMeshReady.Set();
    }
    void TearDown() override {
        // No name to keep means that every root goes. This comes first, while the navigation
        // helper still exists for code that runs during destruction.
        DestroyRoots({});
        Game::NavMeshHelper().reset();
        // The flag is global. Left set, it would make the next test's animals walk to their places
        // instead of being put there.
        Game::IsLoadingScreenDestroyed().Unset();
        NavigationTest::TearDown();
    }

    // Every root object but `keep`, and the registry with them.
    static void DestroyRoots(const std::string& keep) {
        testing::DestroyRootObjects(keep);
        // The list is static, so entries left in it would offer animals of an earlier case for
        // adoption in the next one.
        InstantCraftingBuildingAnimalParameters::allInstantCraftingAnimals().clear();
    }

    // An animal object as a template holds it: agent, collider and a model with the machine.
    engine::GameObject* AnimalObject(const std::string& name, InstantCraftingAnimalTag tag, bool active,
                                     const engine::Vector3& at = {}) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Built while inactive, so that the agent, the collider, the model and the tag are all in
        // place by the time the object is switched on.
        object->SetActive(false);
        object->transform()->SetPosition(at);
        object->AddComponent<engine::NavMeshAgent>();
        object->AddComponent<engine::BoxCollider>();
        // The model is a child named after the animal, for example "ChickenModel-1". The spawning
        // test looks for the "ChickenModel-" prefix.
        engine::GameObject* model = engine::GameObject::Create(name + "Model-1", object->transform());
        model->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(AnimalController());
        object->AddComponent<InstantCraftingBuildingAnimalParameters>()->AnimalTag = tag;
        // Left inactive, the object serves as a prototype, or lets a test set more parameters
        // before it wakes up.
        if (active) object->SetActive(true);
        return object;
    }

    // Plain pointers into the scene, which owns the objects. They dangle once the building is
    // destroyed. The index in spots is the same as in the behaviour's feedingPositions.
    struct Building {
        TestCraftingView* view = nullptr;
        InstantCraftingBuildingAnimalBehavior* behaviour = nullptr;
        FeederStateSetter* feeder = nullptr;
        std::vector<engine::Transform*> spots;
    };

    // The behaviour type is a parameter so that the shed test can build the same coop around
    // CowShedVisualBehaviour. The result keeps it as a pointer to the base class.
    template <typename Behaviour = InstantCraftingBuildingAnimalBehavior>
    Building MakeBuilding(int32_t objectId, int feedingSpots, const engine::Vector3& at = {5, 0, 5}) {
        Building building;
        engine::GameObject* root = engine::GameObject::Create("Coop");
        root->transform()->SetPosition(at);
        building.view = root->AddComponent<TestCraftingView>();
        building.view->ObjectId = objectId;
        building.feeder = root->AddComponent<FeederStateSetter>();
        building.feeder->grainPlane = engine::Handle<engine::GameObject>(engine::GameObject::Create("Grain", root->transform()));
        auto* behaviour = root->AddComponent<Behaviour>();
        // Has no offset from the root, so distances to the roaming centre can be worked out from
        // the building's own position.
        engine::GameObject* center = engine::GameObject::Create("RoamingCenter", root->transform());
        behaviour->animalRoamingCenter = engine::Handle<engine::Transform>(center->transform());
        for (int i = 0; i < feedingSpots; ++i) {
            engine::GameObject* spot = engine::GameObject::Create("Spot" + std::to_string(i), root->transform());
            // Spots stand in a row, each with its own yaw. For a building at (5, 0, 5), spot 0 is
            // at (6, 0, 4) facing 90 degrees and spot 1 at (7, 0, 4) facing 180. Tests expect
            // these angles back as 90 * (i + 1).
            spot->transform()->SetLocalPosition({1.0f + static_cast<float>(i), 0.0f, -1.0f});
            spot->transform()->SetEulerAngles({0.0f, 90.0f * static_cast<float>(i + 1), 0.0f});
            behaviour->feedingPositions.emplace_back(spot->transform());
            building.spots.push_back(spot->transform());
        }
        engine::GameObject* prototype = AnimalObject("Chicken", InstantCraftingAnimalTag::Chicken, false);
        prototype->transform()->SetParent(root->transform(), false);
        behaviour->prototypeAnimal = engine::Handle<InstantCraftingBuildingAnimalParameters>(
            prototype->GetComponent<InstantCraftingBuildingAnimalParameters>());
        // Comes last, when the centre, the feeding positions and the prototype have been assigned.
        behaviour->OnBuildingSpawned(*building.view);
        building.behaviour = behaviour;
        return building;
    }

    static std::vector<CraftingSlotData> Slots(int count) {
        std::vector<CraftingSlotData> slots;
        for (int i = 0; i < count; ++i) slots.push_back({i, 0});
        return slots;
    }
    // Resizing keeps the cooldowns already set and adds free slots: going from two to three leaves
    // the first two as they were. The vector is sized before the call because the behaviour may
    // ask about the new slots during it.
    static void SetSlots(Building& building, int count) {
        building.view->cooldowns.resize(static_cast<size_t>(count), false);
        building.behaviour->OnSlotDataUpdated(Slots(count));
    }
    static engine::Animator* Machine(const InstantCraftingAnimal& animal) { return animal.AnimalStateMachine.Get(); }
    static engine::Vector3 Position(const InstantCraftingAnimal& animal) {
        return animal.AnimalObject.Get()->transform()->position();
    }
    // On the ground plane: the agent keeps the animal at the mesh's height.
    static float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
        // The vectors are copies, so flattening them does not touch the caller's values.
        a.y = 0.0f;
        b.y = 0.0f;
        return engine::Vector3::Distance(a, b);
    }
};

TEST_F(AnimalBuildingTest, EverySlotGetsOneAnimalAndFreeAnimalsAreAdoptedNearestFirst) {
    Building coop = MakeBuilding(7, 3);
    SetSlots(coop, 2);
    ASSERT_EQ(coop.behaviour->AttachedAnimals().size(), 2u);
    for (const InstantCraftingAnimal& animal : coop.behaviour->AttachedAnimals()) {
        engine::GameObject* object = animal.AnimalObject.Get();
        ASSERT_NE(object, nullptr);
        // Spawned into the scene, not under the building, named apart, attached and driven.
        EXPECT_EQ(object->ParentObject(), nullptr);
        // A plain clone would carry this name, so the check shows that spawned animals are
        // renamed.
        EXPECT_NE(object->name(), "Chicken(Clone)");
        EXPECT_TRUE(animal.AnimalParameters.Get()->isAttachedToBuilding);
        EXPECT_EQ(animal.AnimalParameters.Get()->attachedBuildingObjectId, 7);
        EXPECT_NE(animal.ApproachFeederBehaviour, nullptr);
        // The Approach state also holds a behaviour for wandering, and picking that one would turn
        // the animal at the end of ordinary walks.
        EXPECT_EQ(animal.ApproachFeederBehaviour->ComponentId, "ApproachFeeding");
        EXPECT_NE(animal.KeepRotationBehaviour, nullptr);
        EXPECT_EQ(Machine(animal)->gameObject()->name().rfind("ChickenModel-", 0), 0u);
    }

    // A bought slot: the free chicken nearest the roaming centre comes, not the far one nor
    // the duck beside the centre.
    AnimalObject("Duck", InstantCraftingAnimalTag::Duck, true, {5.2f, 0, 5});
    // Measured from the centre at (5, 0, 5), this hen is about 14.1 units away and the next one 2.
    // The duck is only 0.2 away but has the wrong tag.
    engine::GameObject* far = AnimalObject("FarHen", InstantCraftingAnimalTag::Chicken, true, {15, 0, 15});
    engine::GameObject* near = AnimalObject("NearHen", InstantCraftingAnimalTag::Chicken, true, {7, 0, 5});
    SetSlots(coop, 3);
    ASSERT_EQ(coop.behaviour->AttachedAnimals().size(), 3u);
    // The animals of the first two slots keep their places, so the adopted one lands at index 2.
    EXPECT_EQ(coop.behaviour->AttachedAnimals()[2].AnimalObject.Get(), near);
    EXPECT_FALSE(far->GetComponent<InstantCraftingBuildingAnimalParameters>()->isAttachedToBuilding);
}

TEST_F(AnimalBuildingTest, AnimalsOfSlotsTheServerNoLongerSendsAreReleased) {
    Building coop = MakeBuilding(7, 3);
    SetSlots(coop, 2);
    // A copy of the handle and not a reference, because the list entry it comes from disappears
    // when the slot count drops.
    const engine::Handle<InstantCraftingBuildingAnimalParameters> second = coop.behaviour->AttachedAnimals()[1].AnimalParameters;
    SetSlots(coop, 1);
    ASSERT_EQ(coop.behaviour->AttachedAnimals().size(), 1u);
    ASSERT_TRUE(second);
    // Still in the scene, free, roaming its unattached ring.
    EXPECT_FALSE(second.Get()->isAttachedToBuilding);
    // -1 stands for no building.
    EXPECT_EQ(second.Get()->attachedBuildingObjectId, -1);
    // The next building of the kind takes it instead of spawning.
    Building other = MakeBuilding(8, 1, {-5, 0, -5});
    SetSlots(other, 1);
    // The released hen is free and bears the right tag, so building 8 gets the very same object
    // even though it stands elsewhere.
    EXPECT_EQ(other.behaviour->AttachedAnimals()[0].AnimalParameters.Get(), second.Get());
}

TEST_F(AnimalBuildingTest, AnimalsAttachedBeforeTheLoadingScreenGoesArePlacedAtHome) {
    Building coop = MakeBuilding(7, 2);
    // Set before the slot data arrives, because the animals are placed during that call according
    // to these values. The loading screen flag is left unset, which is what selects direct
    // placement over walking.
    coop.view->cooldowns = {true, true, false};
    coop.behaviour->OnSlotDataUpdated(Slots(3));
    const auto& animals = coop.behaviour->AttachedAnimals();
    ASSERT_EQ(animals.size(), 3u);
    // Busy slots eat on their spots, out of step with each other.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(FlatDistance(Position(animals[i]), coop.spots[i]->position()), 0.0f, 1e-4f) << i;
        EXPECT_NEAR(animals[i].AnimalObject.Get()->transform()->eulerAngles().y, 90.0f * (i + 1), 1e-3f) << i;
        // The controller starts this value at -1, so a result between 0 and 1 proves that it was
        // written for this animal.
        const float offset = Machine(animals[i])->GetFloat("OneTimeEatCycleOffset");
        EXPECT_GE(offset, 0.0f);
        EXPECT_LE(offset, 1.0f);
    }
    EXPECT_NE(Machine(animals[0])->GetFloat("OneTimeEatCycleOffset"),
              Machine(animals[1])->GetFloat("OneTimeEatCycleOffset"));
    // The free slot's animal goes to a random point of its ring two frames later.
    const engine::Vector3 centre = coop.behaviour->animalRoamingCenter.Get()->position();
    // Remembered so that the first frame can be shown to leave the animal where it is; only the
    // second one moves it.
    const engine::Vector3 spawnedAt = Position(animals[2]);
    Step();
    EXPECT_NEAR(FlatDistance(Position(animals[2]), spawnedAt), 0.0f, 1e-4f);
    Step();
    const float distance = FlatDistance(Position(animals[2]), centre);
    EXPECT_GE(distance, 0.4f);
    EXPECT_LE(distance, 3.6f);
}

// Slot 2 has no position of its own when there are two spots, since their indices end at 1.
// FeedingPosition then falls back to the first spot, or to null when the list is empty, and an
// error is logged in both cases.
TEST_F(AnimalBuildingTest, MoreSlotsThanFeedingPositionsShareTheFirstAndNoPositionsPlaceNone) {
    struct Case {
        const char* label;
        int spots;
        bool onFirstSpot;
    };
    for (const Case& c : {Case{"two spots", 2, true}, Case{"no spots", 0, false}}) {
        SCOPED_TRACE(c.label);
        testing::LogCapture log;
        // The object id depends on the row, giving 9 and then 7, so the two buildings do not share
        // one.
        Building coop = MakeBuilding(7 + c.spots, c.spots);
        coop.view->cooldowns = {false, false, true};
        coop.behaviour->OnSlotDataUpdated(Slots(3));
        ASSERT_EQ(coop.behaviour->AttachedAnimals().size(), 3u);
        const InstantCraftingAnimal& extra = coop.behaviour->AttachedAnimals()[2];
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "feeding position"));
        EXPECT_EQ(coop.behaviour->FeedingPosition(2), c.onFirstSpot ? coop.spots[0] : nullptr);
        if (c.onFirstSpot) {
            EXPECT_NEAR(FlatDistance(Position(extra), coop.spots[0]->position()), 0.0f, 1e-4f);
        }
        // Fed while running: sent to the shared spot, or left where it is without one.
        coop.view->cooldowns = {true, true, true};
        coop.behaviour->OnProductionStateChanged(true, 3, 5.0f, 1.0f, 10.0f);
        auto* moveTo = extra.AnimalObject.Get()->GetComponent<MoveTo>();
        if (c.onFirstSpot) {
            ASSERT_NE(moveTo, nullptr);
            EXPECT_EQ(moveTo->Target.Get(), coop.spots[0]);
        } else {
            // Either outcome is fine: the component was never added, or it is there without a
            // target.
            EXPECT_TRUE(moveTo == nullptr || !moveTo->HasTarget());
        }
        // The ground is made once in SetUp and is needed for the second row. Clearing the rest,
        // along with the animal list, keeps that row from adopting animals of the first.
        DestroyRoots("Ground");
    }
}

TEST_F(AnimalBuildingTest, AnimalsFollowTheirSlotsToTheFeederAndBack) {
    // With the loading screen gone, animals are sent to their places on foot, so the test reads
    // triggers and targets instead of positions.
    Game::IsLoadingScreenDestroyed().Set();
    Building coop = MakeBuilding(7, 2);
    SetSlots(coop, 2);
    const auto& animals = coop.behaviour->AttachedAnimals();
    coop.view->cooldowns = {false, true};
    // The first two arguments say whether all slots are busy and how many are. They have to agree
    // with the cooldowns set just before, here false and 1.
    coop.behaviour->OnProductionStateChanged(false, 1, 8.0f, 8.0f, 10.0f);

    EXPECT_EQ(animals[0].State, CraftingBuildingAnimalState::Roaming);
    EXPECT_FALSE(Machine(animals[0])->IsTriggerSet("TriggerRunToFeedingSpot"));
    EXPECT_EQ(animals[1].State, CraftingBuildingAnimalState::Feeding);
    engine::Animator* fed = Machine(animals[1]);
    EXPECT_TRUE(fed->IsTriggerSet("TriggerRunToFeedingSpot"));
    // In this mode the state machine goes on running while the animal is out of view, so it can
    // still reach the feeder and start to eat.
    EXPECT_EQ(fed->cullingMode, engine::Animator::CullingMode::CullUpdateTransforms);
    EXPECT_EQ(animals[1].AnimalObject.Get()->GetComponent<MoveTo>()->Target.Get(), coop.spots[1]);
    EXPECT_TRUE(animals[1].ApproachFeederBehaviour->UseFinalOrientation);
    // Spot 1 was turned by 90 * 2 degrees. The same yaw has to reach both behaviours: one turns
    // the animal on arrival and the other holds it while it eats.
    EXPECT_NEAR(animals[1].ApproachFeederBehaviour->FinalOrientation.y, 180.0f, 1e-3f);
    EXPECT_NEAR(animals[1].KeepRotationBehaviour->OrientationToKeep.y, 180.0f, 1e-3f);
    // The feeder drains while a slot is busy.
    EXPECT_TRUE(coop.feeder->grainPlane.Get()->activeSelf());

    // Nothing in the test controller consumes the trigger. Without the reset, the later check that
    // it is not set would see this old request.
    fed->ResetTrigger("TriggerRunToFeedingSpot");
    coop.view->cooldowns = {false, false};
    coop.behaviour->OnProductionStateChanged(false, 0, 0.0f, 0.0f, 10.0f);
    EXPECT_EQ(animals[1].State, CraftingBuildingAnimalState::Roaming);
    EXPECT_TRUE(fed->IsTriggerSet("TriggerChoseRandomWalkTarget"));
    EXPECT_FALSE(fed->IsTriggerSet("TriggerRunToFeedingSpot"));
    // An animal whose state did not change is left alone.
    EXPECT_FALSE(Machine(animals[0])->IsTriggerSet("TriggerChoseRandomWalkTarget"));
    // No slot is busy any more, so the grain is hidden.
    EXPECT_FALSE(coop.feeder->grainPlane.Get()->activeSelf());
}

TEST_F(AnimalBuildingTest, WithoutFeedersFedAnimalsKeepRoaming) {
    Game::IsLoadingScreenDestroyed().Set();
    Building coop = MakeBuilding(7, 1);
    coop.behaviour->animalRunsToFeederWhenFed = false;
    SetSlots(coop, 1);
    // Cleared so that the check at the end sees only what the production change sets, not
    // something left from attaching.
    Machine(coop.behaviour->AttachedAnimals()[0])->ResetTrigger("TriggerChoseRandomWalkTarget");
    coop.view->cooldowns = {true};
    coop.behaviour->OnProductionStateChanged(true, 1, 5.0f, 5.0f, 10.0f);
    const InstantCraftingAnimal& animal = coop.behaviour->AttachedAnimals()[0];
    // The state follows the slot and not the movement: the animal counts as feeding although it is
    // sent on a walk.
    EXPECT_EQ(animal.State, CraftingBuildingAnimalState::Feeding);
    EXPECT_FALSE(Machine(animal)->IsTriggerSet("TriggerRunToFeedingSpot"));
    EXPECT_TRUE(Machine(animal)->IsTriggerSet("TriggerChoseRandomWalkTarget"));
}

// The height runs in a straight line from 0.22 when full to 0.09 when empty, by the share of time
// left. Half way that is 0.09 + 0.5 * 0.13 = 0.155. The share is held between 0 and 1, so 30 of 10
// seconds still gives 0.22 and -2 gives 0.09. A duration of zero or less counts as empty.
TEST_F(AnimalBuildingTest, FeederHeightSinksFromFullToLowAndStaysInRange) {
    Building coop = MakeBuilding(7, 1);
    FeederStateSetter& feeder = *coop.feeder;
    struct Case {
        const char* label;
        float remaining;
        float duration;
        float height;
    };
    const Case cases[] = {
        {"just begun", 10.0f, 10.0f, 0.22f},
        {"half way", 5.0f, 10.0f, 0.155f},
        {"ended", 0.0f, 10.0f, 0.09f},
        {"zero duration", 3.0f, 0.0f, 0.09f},
        {"negative duration", 3.0f, -1.0f, 0.09f},
        {"more left than the duration", 30.0f, 10.0f, 0.22f},
        {"overdue", -2.0f, 10.0f, 0.09f},
    };
    for (const Case& c : cases) EXPECT_NEAR(feeder.HeightFor(c.remaining, c.duration), c.height, 1e-5f) << c.label;

    // Over frames: the plane sinks linearly and keeps its last height once the time is up.
    engine::GameObject* plane = feeder.grainPlane.Get();
    // The odd x value shows that only the height is changed, and y starts outside the range so
    // that the first update is visible.
    plane->transform()->SetLocalPosition({0.3f, 0.5f, 0.1f});
    const float now = engine::Time::realtimeSinceStartup();
    feeder.StartProduction(1.0f, now + 1.0f);
    EXPECT_TRUE(plane->activeSelf());
    EXPECT_NEAR(plane->transform()->localPosition().y, 0.22f, 1e-4f);
    EXPECT_NEAR(plane->transform()->localPosition().x, 0.3f, 1e-6f);
    Step(0.5);
    // Runs one more frame without letting time pass, so the height should still match half a
    // second left.
    Step(0.0);
    EXPECT_NEAR(plane->transform()->localPosition().y, 0.155f, 2e-3f);
    // Two more seconds go by, well past the end. The frame with 0.25 s left sets about 0.1225, and
    // the later ones leave it alone instead of sinking to 0.09.
    for (int i = 0; i < 8; ++i) Step(0.25);
    // The last frame before the end set it; it stays there.
    EXPECT_NEAR(plane->transform()->localPosition().y, feeder.HeightFor(0.25f, 1.0f), 2e-3f);
    feeder.FinishProduction();
    EXPECT_FALSE(plane->activeSelf());
}

TEST_F(AnimalBuildingTest, TheShedAnimalEatsAndTheMilkHidesExactlyWhileEverySlotIsBusy) {
    Building shed = MakeBuilding<CowShedVisualBehaviour>(7, 2);
    // Building keeps the behaviour as its base type, while the milk plane and the shed animal
    // belong to the derived one.
    auto* cow = static_cast<CowShedVisualBehaviour*>(shed.behaviour);
    engine::GameObject* milk = engine::GameObject::Create("Milk", shed.view->transform());
    // Hidden at first, so the check after spawning shows that the behaviour itself turns it on.
    milk->SetActive(false);
    cow->milkPlane = engine::Handle<engine::GameObject>(milk);
    engine::GameObject* inside = engine::GameObject::Create("ShedCow", shed.view->transform());
    auto* shedMachine = inside->AddComponent<engine::Animator>();
    shedMachine->SetRuntimeAnimatorController(AnimalController());
    cow->HasHungryShedAnimal = true;
    cow->hungryShedAnimal = engine::Handle<engine::Animator>(shedMachine);
    // MakeBuilding has already announced the spawn, but before the milk plane and the shed animal
    // were assigned. The second call lets the behaviour take them in.
    cow->OnBuildingSpawned(*shed.view);
    EXPECT_TRUE(milk->activeSelf());
    SetSlots(shed, 2);

    // This local type hides the fixture's Step function inside the test. trigger names the one
    // trigger the row should set, with nullptr for none.
    struct Step {
        std::vector<bool> cooldowns;
        bool milkShown;
        bool eating;
        const char* trigger;
    };
    // The rows build on each other. The third one fires TriggerStopEat because the second left the
    // cow eating, and the fourth fires nothing because it had already stopped.
    const Step steps[] = {
        {{true, false}, true, false, nullptr},
        {{true, true}, false, true, "TriggerStartEat"},
        {{false, true}, true, false, "TriggerStopEat"},
        {{false, false}, true, false, nullptr},
    };
    for (const Step& s : steps) {
        // Triggers stay set in the test controller, so both are cleared to see what this row alone
        // does.
        shedMachine->ResetTrigger("TriggerStartEat");
        shedMachine->ResetTrigger("TriggerStopEat");
        shed.view->cooldowns = s.cooldowns;
        // Both arguments are worked out from the row's cooldowns, so the notification cannot
        // contradict what the view answers.
        const bool all = s.cooldowns[0] && s.cooldowns[1];
        const int busy = static_cast<int>(s.cooldowns[0]) + static_cast<int>(s.cooldowns[1]);
        cow->OnProductionStateChanged(all, busy, 4.0f, 2.0f, 10.0f);
        EXPECT_EQ(milk->activeSelf(), s.milkShown);
        EXPECT_EQ(cow->IsHungryShedAnimalEating(), s.eating);
        for (const char* trigger : {"TriggerStartEat", "TriggerStopEat"})
            EXPECT_EQ(shedMachine->IsTriggerSet(trigger), s.trigger != nullptr && std::string(s.trigger) == trigger)
                << trigger << " after " << busy << " busy";
    }
}

TEST_F(AnimalBuildingTest, ARotatedBuildingsNewViewAdoptsTheOldViewsAnimals) {
    Game::IsLoadingScreenDestroyed().Set();
    Building old = MakeBuilding(7, 2);
    SetSlots(old, 2);
    // Plain pointers are enough here, because the animals are not children of the building and
    // outlive its view.
    std::vector<InstantCraftingBuildingAnimalParameters*> animals;
    for (const InstantCraftingAnimal& animal : old.behaviour->AttachedAnimals())
        animals.push_back(animal.AnimalParameters.Get());
    // The old view lets go of its animals at once, while it still exists, so that the new view
    // finds them free.
    old.behaviour->OnBuildingMoved(BuildingPlacementDoneEvent::RotatedAndOldBuildingReplacementImminent);
    EXPECT_TRUE(old.behaviour->AttachedAnimals().empty());

    // Takes the same object id 7 as the old view. Only the instance id tells the two apart, which
    // is why the loop below checks that one.
    Building replacement = MakeBuilding(7, 2);
    SetSlots(replacement, 2);
    ASSERT_EQ(replacement.behaviour->AttachedAnimals().size(), 2u);
    for (const InstantCraftingAnimal& animal : replacement.behaviour->AttachedAnimals()) {
        EXPECT_NE(std::find(animals.begin(), animals.end(), animal.AnimalParameters.Get()), animals.end());
        EXPECT_EQ(animal.AnimalParameters.Get()->attachedBuildingInstanceId, replacement.view->GetInstanceID());
    }
    // An animal still attached to the old view of the same object also counts as free.
    Building third = MakeBuilding(7, 1);
    EXPECT_NE(InstantCraftingBuildingAnimalParameters::FindClosestFreeAnimalWithTag(InstantCraftingAnimalTag::Chicken,
                                                                                    {}, *third.view),
              nullptr);
    // The building is destroyed: its animals stay, free.
    engine::Object::DestroyImmediate(replacement.view->gameObject());
    for (InstantCraftingBuildingAnimalParameters* animal : animals) EXPECT_FALSE(animal->isAttachedToBuilding);
}

TEST_F(AnimalBuildingTest, ParametersReachTheMachineSelectorAndWalkRing) {
    // Created inactive, because the values set below are handed to the machine, the selector and
    // the walk ring when the object is switched on.
    engine::GameObject* object = AnimalObject("Goat", InstantCraftingAnimalTag::Goat, false);
    auto* parameters = object->GetComponent<InstantCraftingBuildingAnimalParameters>();
    parameters->animalWalkSpeed = 0.5f;
    parameters->animalWalkAcceleration = 0.6f;
    parameters->roamingWeight = 2.0f;
    parameters->minRoamingDistanceAttached = 1.0f;
    parameters->maxRoamingDistanceAttached = 2.0f;
    parameters->minRoamingDistanceUnattached = 3.0f;
    parameters->maxRoamingDistanceUnattached = 6.0f;
    object->SetActive(true);
    engine::Animator* machine = parameters->cachedStateMachine.Get();
    ASSERT_NE(machine, nullptr);
    // Without running, the run values are the walk values.
    EXPECT_FLOAT_EQ(machine->GetFloat("AgentRunSpeed"), 0.5f);
    EXPECT_FLOAT_EQ(machine->GetFloat("AgentRunAcceleration"), 0.6f);
    ASSERT_NE(parameters->cachedWeightedRandomSelector, nullptr);
    // Only the first weight comes from roamingWeight; the other two stay at 1.2.
    EXPECT_EQ(parameters->cachedWeightedRandomSelector->Weights, (std::vector<float>{2.0f, 1.2f, 1.2f}));
    RandomWalkTargetInfo* walk = parameters->cachedRandomWalkTargetInfo.Get();
    ASSERT_NE(walk, nullptr);
    // The animal belongs to no building yet, so the unattached ring of 3 to 6 applies.
    EXPECT_FLOAT_EQ(walk->MaxDistance, 6.0f);
    // Changed after activation, so it takes effect only because AttachToBuilding writes the values
    // to the machine again. The run values of 1.9 and 30 expected below are the component's own
    // defaults, as the test never sets them.
    parameters->canRun = true;
    Building shed = MakeBuilding(9, 1);
    parameters->AttachToBuilding(*shed.view);
    EXPECT_FLOAT_EQ(machine->GetFloat("AgentRunSpeed"), 1.9f);
    EXPECT_FLOAT_EQ(machine->GetFloat("AgentRunAcceleration"), 30.0f);
    EXPECT_FLOAT_EQ(walk->MinDistance, 1.0f);
    EXPECT_FLOAT_EQ(walk->MaxDistance, 2.0f);
    // Detaching through another view of the object changes nothing.
    Building other = MakeBuilding(9, 1);
    // Both views have object id 9, so the check has to go by instance. Otherwise an old view that
    // goes away late would free animals its replacement has already taken over.
    parameters->DetachFromBuilding(*other.view);
    EXPECT_TRUE(parameters->isAttachedToBuilding);
    parameters->DetachFromBuilding(*shed.view);
    EXPECT_FALSE(parameters->isAttachedToBuilding);
    EXPECT_FLOAT_EQ(walk->MaxDistance, 6.0f);
}

TEST_F(AnimalBuildingTest, ABuildingThatIsNotACraftingBuildingIsRefused) {
    testing::LogCapture log;
    engine::GameObject* root = engine::GameObject::Create("Barn");
    // A plain BuildingView does not implement ICraftingBuildingView, so the behaviour has nobody
    // to ask about cooldowns.
    auto* view = root->AddComponent<BuildingView>();
    auto* behaviour = root->AddComponent<InstantCraftingBuildingAnimalBehavior>();
    behaviour->OnBuildingSpawned(*view);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "InstantCraftingBuildingAnimalBehavior expects a CraftingBuildingView!"));
    // Slot data that arrives after the refusal has to be ignored as well: no animals and no crash.
    behaviour->OnSlotDataUpdated(Slots(2));
    EXPECT_TRUE(behaviour->AttachedAnimals().empty());
}

TEST_F(AnimalBuildingTest, ThePlayersLineCountsEachBuildingsAnimalsAtTheFeederAndRoaming) {
    // A building that keeps no animal yet says nothing.
    Building coop = MakeBuilding(7, 2);
    // The answer is an empty string and not a line with zero animals.
    EXPECT_EQ(AnimalPresenter::Summary(), "");

    SetSlots(coop, 2);
    coop.view->cooldowns = {true, false};
    coop.behaviour->OnProductionStateChanged(false, 1, 8.0f, 8.0f, 10.0f);
    // "Coop" is the name MakeBuilding gives the root object. The fed animal counts as eating as
    // soon as its slot is busy, with no frame run in between, so the line reports states and not
    // arrivals.
    EXPECT_EQ(AnimalPresenter::Summary(), "Coop: 2 animals, 1 eating at the feeder, 1 roaming");

    // The slot's cooldown ends: the fed animal roams again.
    coop.view->cooldowns = {false, false};
    coop.behaviour->OnProductionStateChanged(false, 0, 0.0f, 0.0f, 10.0f);
    EXPECT_EQ(AnimalPresenter::Summary(), "Coop: 2 animals, 0 eating at the feeder, 2 roaming");
}

}  // namespace
}  // namespace tolvan
