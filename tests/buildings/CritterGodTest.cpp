// The critter spawner: a ring of critters around the harvested object when an interaction
// with that very object completes, kept to the navigation mesh, gathering at the object and
// following the farmer after the delay while the farmer is still there.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "avatars/FarmerView.h"
#include "avatars/InteractionCompletedEvent.h"
#include "buildings/critters/CritterGod.h"
#include "client/ClientTypes.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "creatures/anim/MoveTo.h"
#include "engine/NavigationTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "buildings/SceneCleanup.h"
#include "support/LogCapture.h"
#include "ui/kernel/UiManager.h"
#include "world/views/ObjView.h"

namespace tolvan {
namespace {

class CritterGodTest : public engine::testing::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        RegisterClientTypes();
        // Ground from x = -10 to 10; beyond x = 12 nothing is within reach of the mesh.
        MakeSurface({engine::testing::Slab(-10, 10, -10, 10)}, "Ground");
        testing::InstallUiManager();
        Step();
    }
    void TearDown() override {
        testing::DestroyRootObjects();
        Game::UI() = {};
        NavigationTest::TearDown();
    }

    // A harvestable object with the spawner on a child of its view's object.
    CritterGod* Bush(const engine::Vector3& at, int amount, float distance, bool ignoreNavmesh = false) {
        engine::GameObject* object = engine::GameObject::Create("Bush");
        object->transform()->SetPosition(at);
        views.push_back(object->AddComponent<ObjView>());
        engine::GameObject* spawner = engine::GameObject::Create("Spawner", object->transform());
        auto* god = spawner->AddComponent<CritterGod>();
        god->CritterTemplate = engine::Template::Parse(
            R"({"name": "Butterfly", "components": [{"$type": "Tolvan.MoveTo"}]})");
        god->SpawnAmount = amount;
        god->SpawnDistance = distance;
        god->SpawnDegreeStep = amount > 0 ? 360.0f / static_cast<float>(amount) : 0.0f;
        god->SpawnIgnoreNavmesh = ignoreNavmesh;
        god->FollowPlayerDelaySeconds = 1.0f;
        return god;
    }
    FarmerView* Farmer() {
        engine::GameObject* object = engine::GameObject::Create("Farmer");
        object->transform()->SetPosition({0, 0, -3});
        return object->AddComponent<FarmerView>();
    }
    static void Complete(ObjView* interactive, FarmerView* farmer) {
        Game::EventBus().Post<TolvanEvent::InteractionCompleted>(
            InteractionCompletedEvent{engine::Handle<ObjView>(interactive), engine::Handle<FarmerView>(farmer)});
    }
    static std::vector<MoveTo*> Critters(const CritterGod& god) { return god.GetComponentsInChildren<MoveTo>(true); }

    std::vector<ObjView*> views;
};

TEST_F(CritterGodTest, AnEvenRingAppearsAroundTheCompletedObjectOnly) {
    CritterGod* god = Bush({2, 0, 2}, 4, 1.5f);
    CritterGod* other = Bush({-4, 0, -4}, 3, 1.0f);
    FarmerView* farmer = Farmer();
    EXPECT_FALSE(god->IsInitialized());
    Step();
    ASSERT_TRUE(god->IsInitialized());

    Complete(views[0], farmer);
    const std::vector<MoveTo*> critters = Critters(*god);
    ASSERT_EQ(critters.size(), 4u);
    EXPECT_TRUE(Critters(*other).empty());
    for (size_t i = 0; i < critters.size(); ++i) {
        const engine::Vector3 offset = critters[i]->transform()->position() - god->transform()->position();
        EXPECT_NEAR(std::hypot(offset.x, offset.z), 1.5f, 0.05f) << i;
        // Heading i x 90 degrees from the object's forward (+z), turning towards +x.
        const float heading = std::atan2(offset.x, offset.z) * 180.0f / 3.14159265f;
        EXPECT_NEAR(std::remainder(heading - 90.0f * static_cast<float>(i), 360.0f), 0.0f, 1.0f) << i;
        EXPECT_EQ(critters[i]->Target.Get(), god->transform());
        EXPECT_NEAR(critters[i]->transform()->rotation().w, 1.0f, 1e-6f);
    }
    // Each completion releases another ring.
    Complete(views[0], farmer);
    EXPECT_EQ(Critters(*god).size(), 8u);
}

TEST_F(CritterGodTest, ASpawnerAnswersTheNearestViewAboveItNotAnOuterOne) {
    CritterGod* god = Bush({2, 0, 2}, 2, 1.0f);
    // A view of its own between the spawner and the bush's view.
    engine::GameObject* spawner = god->gameObject();
    engine::GameObject* inner = engine::GameObject::Create("Branch", views[0]->transform());
    spawner->transform()->SetParent(inner->transform(), true);
    ObjView* innerView = inner->AddComponent<ObjView>();
    FarmerView* farmer = Farmer();
    Step();

    Complete(views[0], farmer);
    EXPECT_TRUE(Critters(*god).empty());
    Complete(innerView, farmer);
    EXPECT_EQ(Critters(*god).size(), 2u);
}

TEST_F(CritterGodTest, SpotsFarOffTheMeshAreSkippedUnlessTheMeshIsIgnored) {
    struct Case {
        const char* label;
        bool ignoreNavmesh;
        size_t created;
    };
    // From x = 6, 7 units east lands 3 beyond the ground's edge; the other three are on it.
    for (const Case& c : {Case{"kept to the mesh", false, 3u}, Case{"mesh ignored", true, 4u}}) {
        SCOPED_TRACE(c.label);
        views.clear();
        CritterGod* god = Bush({6.0f, 0, 0}, 4, 7.0f, c.ignoreNavmesh);
        god->SpawnDegreeStart = 90.0f;
        Step();
        Complete(views[0], nullptr);
        EXPECT_EQ(Critters(*god).size(), c.created);
        engine::Object::DestroyImmediate(views[0]->gameObject());
    }
}

TEST_F(CritterGodTest, CrittersFollowTheFarmerAfterTheDelayOnlyWhileTheFarmerIsThere) {
    struct Case {
        const char* label;
        bool farmerLeaves;
    };
    for (const Case& c : {Case{"farmer stays", false}, Case{"farmer leaves", true}}) {
        SCOPED_TRACE(c.label);
        views.clear();
        CritterGod* god = Bush({0, 0, 0}, 2, 1.0f);
        FarmerView* farmer = Farmer();
        engine::Transform* farmerTransform = farmer->transform();
        Step();
        Complete(views[0], farmer);
        Step(0.5);
        for (MoveTo* critter : Critters(*god)) EXPECT_EQ(critter->Target.Get(), god->transform());
        if (c.farmerLeaves) engine::Object::DestroyImmediate(farmer->gameObject());
        Step(0.6);
        Step(0.1);
        for (MoveTo* critter : Critters(*god))
            EXPECT_EQ(critter->Target.Get(), c.farmerLeaves ? god->transform() : farmerTransform);
        engine::Object::DestroyImmediate(views[0]->gameObject());
        if (!c.farmerLeaves) engine::Object::DestroyImmediate(farmer->gameObject());
    }
}

TEST_F(CritterGodTest, ASpawnerThatNeverStartedDoesNotUnsubscribeAndADestroyedOneStopsListening) {
    CritterGod* god = Bush({0, 0, 0}, 1, 1.0f);
    ObjView* view = views[0];
    // Destroyed before its first frame: never subscribed.
    engine::Object::DestroyImmediate(god->gameObject());
    Complete(view, nullptr);
    CritterGod* second = Bush({0, 0, 0}, 1, 1.0f);
    Step();
    engine::Object::DestroyImmediate(second->gameObject());
    // Nothing is left listening that could spawn under a destroyed object.
    Complete(views[1], nullptr);
    EXPECT_TRUE(views[1]->GetComponentsInChildren<MoveTo>(true).empty());
}

// A farm's worth of spawners going at once: each takes its own listener off the bus, the
// others stay and still release their critters.
TEST_F(CritterGodTest, DestroyedSpawnersTakeExactlyTheirOwnListenersOffTheBus) {
    tolvan::testing::LogCapture log;
    std::vector<CritterGod*> gods;
    for (int i = 0; i < 6; ++i) gods.push_back(Bush({static_cast<float>(i) - 3.0f, 0, 2}, 1, 0.5f));
    Step();
    EventBus& bus = Game::EventBus();
    // Subscriptions take effect at the start of the next post.
    bus.Post<TolvanEvent::SurveyUpdate>();
    const std::size_t listening = bus.GetSubscriberCount(TolvanEvent::InteractionCompleted);
    ASSERT_GE(listening, gods.size());
    for (int i : {0, 2, 3, 5}) engine::Object::DestroyImmediate(gods[static_cast<std::size_t>(i)]->gameObject());
    Complete(views[1], nullptr);
    EXPECT_EQ(bus.GetSubscriberCount(TolvanEvent::InteractionCompleted), listening - 4);
    EXPECT_EQ(Critters(*gods[1]).size(), 1u);
    Complete(views[4], nullptr);
    EXPECT_EQ(Critters(*gods[4]).size(), 1u);
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << log.Output();
}

}  // namespace
}  // namespace tolvan
