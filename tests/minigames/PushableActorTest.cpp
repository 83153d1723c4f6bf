// A minigame actor tapped by the farmer: pushed away (or pulled closer) along a path of the
// navigation mesh that the server is asked to run, at most once per half second, never
// while it runs or sleeps; and the minigame model that starts, counts and ends.

#include "minigames/actors/MinigameActorView.h"

#include <memory>
#include <string>
#include <vector>

#include <algorithm>

#include <gtest/gtest.h>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "engine/NavigationTestSupport.h"
#include "minigames/Minigame.h"
#include "minigames/MinigameDesc.h"
#include "protocol/MinigameActorPathRequestModule.h"
#include "quests/records/ConditionObjectsInsideArea.h"
#include "quests/records/QuestDesc.h"
#include "support/LogCapture.h"
#include "support/RecordingModuleSender.h"
#include "support/TestIsolation.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// One fixture taps an actor on a navigation mesh and reads the path requests that reach a
// recording sender; the other feeds progress to the minigame model and records the events it
// posts. The farmer stands at the origin and the actor at x = 2 on a mesh from -10 to 10, so
// pushes run along the x axis and a path's last x tells where it leads. The model's quest has one
// condition with a target of 10. Both fixtures change global state in SetUp and undo it in
// TearDown.
class PushableActorTest : public engine::testing::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        ModuleSender::Install(&sender);
        MakeSurface({engine::testing::Slab(-10, 10, -10, 10)});
        farmer = engine::GameObject::Create("Me")->AddComponent<FarmerView>();
        Game::Me() = farmer;
        actor = engine::GameObject::Create("Sheep")->AddComponent<MinigameActorView>();
        actor->transform()->SetPosition({2, 0, 0});
        desc = std::make_shared<MinigameActorDesc>();
        desc->runTargetDistance = 4.0f;
        actor->actorDesc = desc;
        Step(1.0);
    }
    void TearDown() override {
        Game::Me() = {};
        ModuleSender::Uninstall(&sender);
        NavigationTest::TearDown();
    }
    std::vector<const protocol::MinigameActorPathRequestModule*> Requests() const {
        return sender.Sent<protocol::MinigameActorPathRequestModule>();
    }
    // Uses at(), so asking for a request that was not sent throws and fails the test instead of
    // reading past the list.
    float EndX(std::size_t k) const { return Requests().at(k)->path->points.back().x; }
    // Game time advances at most a frame's longest step per frame, so a wait is many frames.
    void Wait(double seconds) {
        // A wait of 0.6 runs as frames of 0.25, 0.25 and the remaining 0.1.
        for (; seconds > 0.0; seconds -= 0.25) Step(std::min(seconds, 0.25));
    }

    tolvan::testing::RecordingModuleSender sender;
    FarmerView* farmer = nullptr;
    MinigameActorView* actor = nullptr;
    std::shared_ptr<MinigameActorDesc> desc;
};

TEST_F(PushableActorTest, ATapPushesAwayOrPullsCloserAlongTheMesh) {
    actor->Interact(farmer);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0]->objId, actor->ObjectId);
    // From x = 2 the run of 4 leads to 6; with Attract it is 2 - 4 = -2, which lies beyond the
    // farmer at 0. The tolerance leaves room for the mesh.
    EXPECT_NEAR(EndX(0), 6.0f, 0.3f) << "away from the farmer";

    desc->tapBehaviour = MinigameTapBehaviour::Attract;
    Wait(0.6);
    actor->Interact(farmer);
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_NEAR(EndX(1), -2.0f, 0.3f) << "toward the farmer and past him";
}

TEST_F(PushableActorTest, TapsCloserThanHalfASecondAndTapsOnARunningOrSleepingActorAreIgnored) {
    actor->Interact(farmer);
    Step(0.3);
    actor->Interact(farmer);
    EXPECT_EQ(Requests().size(), 1u);
    // Now 0.55 s after the first tap but 0.25 s after the ignored one: an ignored tap does not
    // start the spacing over.
    Step(0.25);
    actor->Interact(farmer);
    EXPECT_EQ(Requests().size(), 2u);

    Step(1.0);
    actor->AnimalSleepActivity(actor->ObjectId);
    actor->Interact(farmer);
    actor->SetState(ActorState::Running);
    actor->Interact(farmer);
    EXPECT_EQ(Requests().size(), 2u);
}

TEST_F(PushableActorTest, APushOffTheMeshEndsAtItsEdgeAndNoPathAtAllSendsNothing) {
    // The target would be 8 + 4 = 12, beyond the mesh's edge at 10, so the path is cut short and
    // ends between 8 and 10.
    actor->transform()->SetPosition({8, 0, 0});
    actor->Interact(farmer);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_LT(EndX(0), 10.0f);
    EXPECT_GT(EndX(0), 8.0f);

    tolvan::testing::LogCapture log;
    // Far off the mesh, where no path can start. The wait that follows rules out the tap spacing
    // as the reason for the missing request.
    actor->transform()->SetPosition({50, 0, 0});
    Wait(1.0);
    actor->Interact(farmer);
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_TRUE(log.AnyContains("Could not find path for Sheep towards destination"));
    // Tapped again with no time passing. The tap counts because the spacing runs from the last
    // request sent, not from the last attempt.
    actor->transform()->SetPosition({2, 0, 0});
    actor->Interact(farmer);
    EXPECT_EQ(Requests().size(), 2u) << "a tap without a path does not count for the spacing";
}

class MinigameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps a front end that already exists in the process; the registrations below need one.
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        auto quest = std::make_shared<QuestDesc>();
        quest->id = 400001;
        auto inside = std::make_shared<ConditionObjectsInsideArea>();
        inside->areaDescId = 5;
        inside->targetCount = 10;
        quest->conditions = {inside};
        FrontEnd::Instance()->DesignDB().Register(quest);
        auto minigame = std::make_shared<MinigameDesc>();
        minigame->id = 370001;
        minigame->questDescId = 400001;
        FrontEnd::Instance()->DesignDB().Register(minigame);
        // One handler per event notes which one fired, so events holds their order. The
        // subscriptions are kept in seen for the length of the test.
        for (TolvanEvent e : {TolvanEvent::MinigameStarted, TolvanEvent::MinigameProgressUpdate, TolvanEvent::MinigameEnded})
            seen.push_back(testing::TestIsolation::Subscribe(e, EventHandler([this, e](const EventPayload&) {
                                                                 events.push_back(e);
                                                             })));
    }
    void TearDown() override {
        Game::Minigame().OnSceneChange();
        testing::TestIsolation::ResetProcessState();
    }
    // The count is the total reached so far, not an increase.
    static protocol::MinigameProgressResponseModule Progress(int32_t count) {
        protocol::MinigameProgressResponseModule message;
        message.descId = 370001;
        message.quest.emplace();
        message.quest->descId = 400001;
        message.quest->conditionProgress = {count};
        return message;
    }
    std::vector<TolvanEvent> events;
    std::vector<EventSubscription> seen;
};

TEST_F(MinigameTest, TheFirstMessageStartsEachCountsAndTheLastEnds) {
    Minigame& minigame = Game::Minigame();
    minigame.Update(Progress(3));
    EXPECT_TRUE(minigame.IsActive());
    EXPECT_EQ(minigame.Progress(), 3);
    EXPECT_EQ(minigame.TargetProgress(), 10);
    ASSERT_NE(minigame.Desc, nullptr);
    minigame.Update(Progress(10));
    EXPECT_FALSE(minigame.IsActive());
    EXPECT_NE(minigame.Desc, nullptr) << "the record stays until the scene changes";
    // The first message both starts and counts; the second counts and then ends the minigame as 10
    // of 10 is reached, which makes four events from two messages.
    EXPECT_EQ(events, (std::vector<TolvanEvent>{TolvanEvent::MinigameStarted, TolvanEvent::MinigameProgressUpdate,
                                                TolvanEvent::MinigameProgressUpdate, TolvanEvent::MinigameEnded}));
    minigame.OnSceneChange();
    EXPECT_EQ(minigame.Desc, nullptr);
}

TEST_F(MinigameTest, AFirstMessageThatMeetsEveryConditionStartsCountsAndEnds) {
    // 12 is above the target of 10: passing it ends the minigame just as reaching it does, and the
    // three events come from a single call in the usual order.
    Game::Minigame().Update(Progress(12));
    EXPECT_EQ(events, (std::vector<TolvanEvent>{TolvanEvent::MinigameStarted, TolvanEvent::MinigameProgressUpdate,
                                                TolvanEvent::MinigameEnded}));
}

}  // namespace
}  // namespace tolvan
