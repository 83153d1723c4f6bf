// Quest areas: their particles fitted to the area's radius, the glow while a minigame of a
// quest that targets them runs, and the reaction on each progress step.

#include "world/views/AreaView.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "client/ClientTypes.h"
#include "core/Game.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "minigames/Minigame.h"
#include "protocol/MinigameProgressResponseModule.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/records/ConditionObjectsInsideArea.h"
#include "quests/records/QuestDesc.h"
#include "support/LogCapture.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewRegistry.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

constexpr int32_t kAreaDesc = 400001;
constexpr int32_t kAreaQuest = 70101;
constexpr int32_t kOtherQuest = 70102;

// Builds a template with one particle system of the given authored radius and one burst of 10 to
// 30 particles. The extra pair of braces around the component and around the burst makes
// nlohmann::json build an array holding one object; without it the pairs would become a bare
// object.
engine::Template Feedback(const char* name, float radius) {
    return engine::Template(nlohmann::json{{"name", name},
                                           {"components",
                                            {{{"$type", "Engine.ParticleSystem"},
                                              {"shape", {{"radius", radius}}},
                                              {"emission", {{"bursts", {{{"minCount", 10}, {"maxCount", 30}}}}}}}}}});
}

// Spawn puts an area into the scene, and Progress then feeds the global minigame, through which
// the view hears of its quest. A test that needs another desc changes it before it calls Spawn,
// because SetUp has already filled in the default one.
class AreaViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientTypes();
        // TearDown leaves the front end standing, so it is created once and then reused; the guard
        // keeps a later SetUp from creating it again.
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        for (const int32_t id : {kAreaQuest, kOtherQuest}) {
            auto quest = std::make_shared<QuestDesc>();
            quest->id = id;
            quest->name = "quest " + std::to_string(id);
            // Counts above the progress the tests send, so that their minigames keep running.
            auto collect = std::make_shared<ConditionItemPickup>();
            // Both quests collect something with the area's own id, but kAreaQuest alone gets a
            // condition on the area itself. The other quest thus shows that a matching
            // targetDescId does not tie a quest to an area.
            collect->targetDescId = kAreaDesc;
            collect->targetCount = 3;
            quest->conditions.push_back(collect);
            if (id == kAreaQuest) {
                auto inside = std::make_shared<ConditionObjectsInsideArea>();
                inside->areaDescId = kAreaDesc;
                inside->targetCount = 3;
                quest->conditions.push_back(inside);
            }
            FrontEnd::Instance()->DesignDB().Register(quest);
        }
        desc = std::make_shared<AreaDesc>();
        desc->id = kAreaDesc;
        desc->radius = 2.0f;
        // Authored for radius 1 and shown in an area of radius 2, so fitting doubles the burst: 10
        // to 30 becomes 20 to 60.
        desc->AreaFeedback = Feedback("Glow", 1.0f);
        desc->AreaReactFeedback = Feedback("React", 1.0f);
    }
    // The minigame, the view registry and the list of views are global, so anything left in them
    // would carry over into the next test.
    void TearDown() override {
        Game::Minigame().OnSceneChange();
        ObjViewRegistry::Instance().DestroyAllViews();
        Game::ViewsInScene().clear();
    }

    AreaView* Spawn() {
        auto* view = engine::GameObject::Create("Area")->AddComponent<AreaView>();
        // Has to be set before OnSpawn, which builds and fits the particles from it: they are in
        // place as soon as Spawn returns.
        view->ObjDesc = desc;
        protocol::SpawnableObjectSpawnModule spawn;
        spawn.objId = 500;
        spawn.descId = kAreaDesc;
        view->OnSpawn(spawn);
        return view;
    }

    static void Progress(int32_t questDescId) {
        protocol::MinigameProgressResponseModule progress;
        progress.descId = 1;
        progress.quest->descId = questDescId;
        Game::Minigame().Update(progress);
    }

    std::shared_ptr<AreaDesc> desc;
};

TEST_F(AreaViewTest, FittingScalesBurstsByTheNewRadiusAndCentresTheParticles) {
    struct Case {
        float authored, fitted;
        int min, max;
    };
    // The counts scale by fitted / authored and are cut to whole numbers, not rounded: 4 to 1
    // gives a factor of 0.25, so 10 becomes 2.5 and then 2, and 30 becomes 7.5 and then 7.
    for (const Case& c : {Case{1.0f, 2.5f, 25, 75}, Case{2.0f, 1.0f, 5, 15}, Case{4.0f, 1.0f, 2, 7}}) {
        engine::GameObject* object = engine::GameObject::Create("Particles");
        // Off the origin, so that the check for a centred position below cannot pass by default.
        object->transform()->SetLocalPosition({3.0f, 1.0f, 2.0f});
        auto* particles = object->AddComponent<engine::ParticleSystem>();
        particles->shape.radius = c.authored;
        particles->emission.bursts.push_back({0.0f, 10, 30});
        AreaView::UpdateParticleSystemRadius(*particles, c.fitted);
        EXPECT_FLOAT_EQ(particles->shape.radius, c.fitted);
        EXPECT_EQ(particles->emission.bursts[0].minCount, c.min) << c.authored << " -> " << c.fitted;
        EXPECT_EQ(particles->emission.bursts[0].maxCount, c.max) << c.authored << " -> " << c.fitted;
        EXPECT_EQ(object->transform()->localPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(AreaViewTest, ATemplateAuthoredWithoutRadiusKeepsItsBurstsAndSaysSo) {
    engine::GameObject* object = engine::GameObject::Create("Flat");
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    // Radius 0 gives no ratio to scale by. The new radius is still applied, the counts stay as
    // authored, and the log names the object.
    particles->shape.radius = 0.0f;
    particles->emission.bursts.push_back({0.0f, 10, 30});
    testing::LogCapture log;
    AreaView::UpdateParticleSystemRadius(*particles, 2.0f);
    EXPECT_FLOAT_EQ(particles->shape.radius, 2.0f);
    EXPECT_EQ(particles->emission.bursts[0].minCount, 10);
    EXPECT_EQ(particles->emission.bursts[0].maxCount, 30);
    EXPECT_NE(log.Output().find("\"Flat\" was authored with radius 0"), std::string::npos) << log.Output();
    engine::Object::DestroyImmediate(object);
}

TEST_F(AreaViewTest, TheAreaGlowsWhileTheMinigameOfItsQuestRuns) {
    AreaView* area = Spawn();
    ASSERT_NE(area->AreaParticles(), nullptr);
    // Spawning creates the particles already fitted but leaves them switched off until the
    // minigame starts.
    EXPECT_FALSE(area->AreaParticles()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(area->AreaParticles()->shape.radius, 2.0f);
    EXPECT_EQ(area->AreaParticles()->emission.bursts[0].maxCount, 60);
    // One message both starts the minigame, which turns the glow on, and counts as a progress
    // step, which plays the reaction.
    Progress(kAreaQuest);
    EXPECT_TRUE(area->IsActive());
    EXPECT_TRUE(area->AreaParticles()->gameObject()->activeSelf());
    EXPECT_TRUE(area->AreaReactParticles()->isPlaying());
    Game::Minigame().EndMinigame();
    EXPECT_FALSE(area->IsActive());
    EXPECT_FALSE(area->AreaParticles()->gameObject()->activeSelf());
}

TEST_F(AreaViewTest, AMinigameOfAnotherQuestLeavesTheAreaAlone) {
    AreaView* area = Spawn();
    // Sent twice, so that both the start of a foreign minigame and a later step within it are
    // covered.
    Progress(kOtherQuest);
    Progress(kOtherQuest);
    EXPECT_FALSE(area->IsActive());
    EXPECT_FALSE(area->AreaReactParticles()->isPlaying());
    EXPECT_FALSE(area->AreaParticles()->gameObject()->activeSelf());
}

TEST_F(AreaViewTest, AnAreaWithoutFeedbackShowsNothingAndStillFollowsItsMinigame) {
    // Emptied before Spawn, since the templates are used while the view spawns.
    desc->AreaFeedback = {};
    desc->AreaReactFeedback = {};
    AreaView* area = Spawn();
    Progress(kAreaQuest);
    EXPECT_TRUE(area->IsActive());
    EXPECT_EQ(area->AreaParticles(), nullptr);
}

// A scene change destroys the views without removing them; the minigame of the next scene
// must not reach the area of the last one.
TEST_F(AreaViewTest, AnAreaDestroyedWithoutARemovalHearsNoMoreOfTheMinigame) {
    AreaView* area = Spawn();
    engine::Object::DestroyImmediate(area->gameObject());
    // Passing means that neither call crashes: a handler still registered for the destroyed view
    // would be called here, at the start and again at the end.
    Progress(kAreaQuest);
    Game::Minigame().EndMinigame();
    SUCCEED() << "no message reached the destroyed area";
}

}  // namespace
}  // namespace tolvan
