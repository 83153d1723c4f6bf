// The one-off context tutorials: armed at the first scene sync of the run unless already
// seen, each runs once, one frame after its trigger; the scene-sync triggers wait for a
// later sync than the one that armed them. A condition's own check decides on the payload.

#include "tutorial/ContextTutorialManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Account.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/EngineTestSupport.h"
#include "economy/Events.h"
#include "economy/RunningEvent.h"
#include "economy/records/EventDesc.h"
#include "engine/scene/GameObject.h"
#include "quests/DescProgression.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "tutorial/ContextTutorialConditionGenericEvent.h"
#include "tutorial/ContextTutorialConditions.h"
#include "tutorial/TutorialHacks.h"
#include "tutorial/feature/TutorialTypes.h"
#include "tutorial/records/TutorialDataDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SceneGroupDesc.h"
#include "world/views/FarmView.h"
#include "world/views/SceneView.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using Ids = std::vector<int32_t>;

// A tutorial without a row in the design data is logged and not armed, so SetUp registers a row
// for each of these ids.
constexpr int32_t AllTutorials[] = {370002, 370005, 370006, 370012, 370013, 370015,
                                    370016, 370020, 370025, 370027, 370029, 370030};

class ContextTutorialManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTutorialTypes();
        FrontEnd::Create(std::make_shared<VisualDB>());
        for (int32_t id : AllTutorials) {
            auto desc = std::make_shared<TutorialDataDesc>();
            desc->id = id;
            FrontEnd::Instance()->DesignDB().Register(desc);
        }
        // The presenter is a process-wide slot. Here it notes the id instead of opening a popup,
        // and since it holds the fixture's address, TearDown empties it before anything else.
        ContextTutorialManager::ContextTutorialPopupPresenter() = [this](int32_t id) { shown.push_back(id); };
    }
    void TearDown() override {
        ContextTutorialManager::ContextTutorialPopupPresenter() = nullptr;
        EngineTest::TearDown();
        testing::TestIsolation::ResetProcessState();
    }
    // A scene of that scene group; the first sync of the run arms the steps.
    engine::Handle<SceneView> Scene(int32_t sceneGroupDescId) {
        auto* scene = engine::GameObject::Create("Level")->AddComponent<SceneView>();
        scene->SceneGroupDesc_ = std::make_shared<SceneGroupDesc>();
        scene->SceneGroupDesc_->id = sceneGroupDescId;
        return engine::Handle<SceneView>(scene);
    }
    void Sync(int32_t sceneGroupDescId) { Game::EventBus().Post<TolvanEvent::SceneSynced>(Scene(sceneGroupDescId)); }
    void Press(const std::string& button) { Game::EventBus().Post<TolvanEvent::MenuButtonPressed>(button); }
    // Swapping empties the list, so each expectation sees just the ids shown since the last call.
    Ids TakeShown() {
        Ids taken;
        taken.swap(shown);
        return taken;
    }

    Ids shown;
};

TEST_F(ContextTutorialManagerTest, ATriggerRunsItsTutorialOnceAndASeenTutorialIsNotArmed) {
    // This marks 370005 as seen. It has to come before the first sync, because that is when the
    // manager decides what to arm.
    Game::DescProgression().UpdateDescIds({DescAmount(370005, 1)});
    Sync(210001);
    Press("EventPass");
    Press("Communication");
    Press("Communication");
    Game::EventBus().Post<TolvanEvent::OnFirstStorageFullInteraction>();
    // Four posts give two ids: the repeated press finds its step spent, and the seen 370005 has no
    // step to run.
    EXPECT_EQ(TakeShown(), (Ids{370006, 370027})) << "without a window manager the frame's wait is skipped";
    Press("Communication");
    Press("communication");
    Game::EventBus().Post<TolvanEvent::OnFirstStorageFullInteraction>();
    EXPECT_TRUE(TakeShown().empty()) << "spent steps stay spent; the name is compared exactly";
    const auto& steps = Game::ContextTutorial().Steps();
    // The two tutorials that already ran are still in the list as spent steps, so the count is 12
    // - 1 - 1 = 10 and not 8. The cooperative one is absent because nothing has reported the
    // player's tutorial as completed.
    EXPECT_EQ(steps.size(), 10u) << "twelve rows less the seen one and the cooperative one";
}

class CooperativeTutorialTest : public ContextTutorialManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CooperativeTutorialTest, IsArmedOnlyForAPlayerPastTheTutorialAtTheFirstSync) {
    const bool completedAtFirstSync = GetParam();
    TutorialHacks::HandleIsTutorialCompletedResponse(completedAtFirstSync);
    Sync(210001);
    // In both runs the player counts as past the tutorial by the time the trigger comes, so the
    // runs differ only in the answer known at the first sync. A late answer does not arm the step
    // afterwards.
    TutorialHacks::HandleIsTutorialCompletedResponse(true);
    Game::EventBus().Post<TolvanEvent::OnFirstInteractionOnCoopObject>();
    // The braces make a list holding the one id 370012; parentheses would make a vector of that
    // many zeros.
    EXPECT_EQ(TakeShown(), completedAtFirstSync ? Ids{370012} : Ids{});
}

INSTANTIATE_TEST_SUITE_P(CompletedAtTheFirstSync, CooperativeTutorialTest, ::testing::Bool());

TEST_F(ContextTutorialManagerTest, TheSyncThatArmsTheSceneGroupTriggerDoesNotFireItTheNextOneDoes) {
    // This sync is for the very scene group the trigger waits for, but it is also the one that
    // arms the step, so nothing may fire yet.
    Sync(210012);
    EXPECT_TRUE(TakeShown().empty());
    Sync(210001);
    EXPECT_TRUE(TakeShown().empty()) << "another scene group";
    Sync(210012);
    EXPECT_EQ(TakeShown(), Ids{370002});
    Sync(210012);
    EXPECT_TRUE(TakeShown().empty());
}

TEST_F(ContextTutorialManagerTest, ATutorialMissingFromTheDesignDataIsLoggedAndNotArmed) {
    // A new front end comes with empty design data, which drops the rows that SetUp registered.
    FrontEnd::Destroy();
    FrontEnd::Create(std::make_shared<VisualDB>());
    testing::LogCapture log;
    Sync(210001);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ContextTutorialManager: there is no tutorial data 370006"));
    EXPECT_TRUE(Game::ContextTutorial().Steps().empty());
    Press("Communication");
    EXPECT_TRUE(TakeShown().empty());
}

TEST_F(ContextTutorialManagerTest, RunningEventsShowTheirUnseenStartTutorialsOnTheOwnFarmAtEverySync) {
    // A start tutorial of 0 means the event has none, so the middle event must add nothing to the
    // ids shown.
    const struct {
        int32_t eventDescId;
        int32_t startTutorial;
    } events[] = {{880001, 370013}, {880002, 0}, {880003, 370015}};
    for (const auto& e : events) {
        auto desc = std::make_shared<EventDesc>();
        desc->id = e.eventDescId;
        desc->tutorialDataEventStartDescId = e.startTutorial;
        FrontEnd::Instance()->DesignDB().Register(desc);
        Game::Events().RunningEvents.push_back(std::make_shared<RunningEvent>(
            e.eventDescId, e.eventDescId, false, protocol::Nested<protocol::ExperienceModule>(), 0,
            std::vector<int32_t>{}, 0));
    }
    // The farm counts as the player's own here through its scene group and an owner id equal to
    // this player id, both set below.
    Game::Account().MyPlayerId = 42;
    auto* farm = engine::GameObject::Create("Farm")->AddComponent<FarmView>();
    farm->SceneGroupDesc_ = std::make_shared<SceneGroupDesc>();
    farm->SceneGroupDesc_->id = SceneView::OwnFarmSceneGroupId;
    farm->OwnerId = 42;
    const auto syncOnFarm = [&] {
        // The current level is set before the post, so that whoever handles the sync finds the
        // same scene there as in the payload.
        Game::GameLevel() = engine::Handle<SceneView>(farm);
        Game::EventBus().Post<TolvanEvent::SceneSynced>(engine::Handle<SceneView>(farm));
    };
    syncOnFarm();
    // The first sync already shows these, unlike the armed scene-sync triggers, and an unseen one
    // comes back at the next sync instead of being spent after one run.
    EXPECT_EQ(TakeShown(), (Ids{370013, 370015})) << "both at the same sync, in the events' order";
    Game::DescProgression().UpdateDescIds({DescAmount(370013, 1)});
    syncOnFarm();
    EXPECT_EQ(TakeShown(), Ids{370015}) << "until seen";

    // 370015 is still unseen, but this scene is not the farm. 370002 was armed by the first farm
    // sync, so this later one may fire it.
    Game::GameLevel() = Scene(210012);
    Game::EventBus().Post<TolvanEvent::SceneSynced>(Game::GameLevel());
    EXPECT_EQ(TakeShown(), Ids{370002}) << "away from the own farm only the area's own tutorial";
}

// A condition with a check of its own, and one with a given check, on the same event.
class LevelAtLeast : public ContextTutorialConditionGenericEvent<int32_t, int32_t> {
public:
    // TutorialAdded serves here as an event with an int32_t payload. The level goes to the base,
    // and CheckCondition gets it back as its second argument.
    explicit LevelAtLeast(int32_t level) : ContextTutorialConditionGenericEvent(TolvanEvent::TutorialAdded, level) {}
    bool CheckCondition(const int32_t* data, const int32_t& level) override { return data != nullptr && *data >= level; }
};

TEST_F(ContextTutorialManagerTest, AConditionChecksThePayloadWithItsOwnCheckOrTheGivenOne) {
    // No scene sync is posted in this test, so the steps added here are the only ones and run in
    // the order they were added.
    auto& manager = Game::ContextTutorial();
    manager.AddTutorialStep(std::make_unique<LevelAtLeast>(5), 370016);
    manager.AddTutorialStep(std::make_unique<ContextTutorialConditionGenericEvent<int32_t, int32_t>>(
                                TolvanEvent::TutorialAdded, 7,
                                [](const int32_t* data, const int32_t& wanted) { return data != nullptr && *data == wanted; }),
                            370020);
    manager.AddTutorialStep(std::make_unique<ContextTutorialConditionGenericEvent<int32_t, int32_t>>(
                                TolvanEvent::TutorialAdded, 0),
                            370025);
    Game::EventBus().Post<TolvanEvent::TutorialAdded>(4);
    EXPECT_TRUE(TakeShown().empty());
    // 4 fails both checks. 7 passes both, as 7 >= 5 and 7 == 7, while the third step was given no
    // check and stays silent.
    Game::EventBus().Post<TolvanEvent::TutorialAdded>(7);
    EXPECT_EQ(TakeShown(), (Ids{370016, 370020})) << "the base check never holds";
}

TEST_F(ContextTutorialManagerTest, TheFixedTriggersReadTheirPayloads) {
    ContextTutorialConditionTravelToSceneGroup travel(210012);
    ContextTutorialConditionMenuButtonPressed button("");
    const engine::Handle<SceneView> forest = Scene(210012);
    // Two kinds of absence are told apart: a null pointer is an event without a payload, and this
    // is a payload whose handle holds no scene. Neither may match.
    const engine::Handle<SceneView> none;
    const std::string empty;
    EXPECT_TRUE(travel.CheckCondition(&forest, 210012));
    EXPECT_FALSE(travel.CheckCondition(&none, 210012));
    EXPECT_FALSE(travel.CheckCondition(nullptr, 210012));
    EXPECT_TRUE(button.CheckCondition(&empty, "")) << "both may be empty";
    EXPECT_FALSE(button.CheckCondition(nullptr, ""));
}

}  // namespace
}  // namespace tolvan
