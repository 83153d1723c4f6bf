// The bubble of a minigame actor: made when a minigame starts (one per actor, however often it
// starts), shown only while the own farmer is within the record's bubble distance, held over
// the actor while the scene has its UI camera, gone while the actor sleeps and when it leaves.

#include "minigames/actors/MinigameActorBubbleUi.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/Minigame.h"
#include "minigames/actors/MinigameActorDesc.h"
#include "minigames/actors/MinigameActorView.h"
#include "protocol/ActorSpawnModule.h"
#include "support/ShippedUiTemplates.h"
#include "support/TestIsolation.h"
#include "ui/BubbleTestSupport.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

// Drives a minigame actor's bubble through the event bus, the farmer's position and the actor's
// state, then reads the result from the actor and the HUD. The fixture puts the farmer 10 units
// from an actor at the origin whose bubble distance is 3, so the test begins out of range. A test
// posts the start event and steps frames, in which the range is followed and old objects
// disappear. The views, the farmer and the level controller are global state, so TearDown clears
// them before the base fixture ends.
class MinigameActorBubbleTest : public tolvan::testing::BubbleTest {
protected:
    void SetUp() override {
        BubbleTest::SetUp();
        templates["Bubbles.MinigameActorBubbleUi"] =
            tolvan::testing::ShippedUiTemplateTree("UiPrefabsBubbles", "MinigameActorBubbleUi");
        farmer = engine::GameObject::Create("Me")->AddComponent<FarmerView>();
        farmer->transform()->SetPosition({10, 0, 0});
        Game::Me() = farmer;
        desc = std::make_shared<MinigameActorDesc>();
        desc->id = 470001;
        desc->actorStats = {3.0f, 5.0f};
        desc->bubbleDistance = 3.0f;
        desc->OverrideIcon = std::make_shared<engine::Sprite>();
        sheep = Spawn(41);
    }
    void TearDown() override {
        ObjViewRegistry::Instance().DestroyAllViews();
        Game::Me() = {};
        Game::LevelController() = {};
        BubbleTest::TearDown();
    }

    // The record is set and the view registered under its id before OnSpawn runs. The view holds
    // the fixture's own record, so tests can compare what it shows with desc.
    MinigameActorView* Spawn(int32_t objId) {
        engine::GameObject* object = engine::GameObject::Create("Sheep");
        object->AddComponent<engine::BoxCollider>();
        auto* view = object->AddComponent<MinigameActorView>();
        view->ObjDesc = desc;
        ObjViewRegistry::Instance().RegisterView(objId, view);
        protocol::ActorSpawnModule spawn;
        spawn.objId = objId;
        view->OnSpawn(spawn);
        return view;
    }
    // Posts the start event alone, without running the minigame model, so a bubble can come from
    // nothing but the event's listeners.
    static void StartMinigame() {
        const Minigame* minigame = &Game::Minigame();
        Game::EventBus().Post<TolvanEvent::MinigameStarted>(minigame);
    }
    // The actor stands at the origin, so x is also the distance between the two. The step gives
    // the actor a frame in which to notice the move.
    void FarmerAt(float x) {
        farmer->transform()->SetPosition({x, 0, 0});
        Step();
    }
    // A handle to a destroyed object tests false, so an actor without a bubble counts as not shown
    // and nothing is dereferenced.
    bool Shown() const { return sheep->bubble && sheep->bubble->gameObject()->activeSelf(); }
    // Counts hidden bubbles as well as visible ones, so a replaced bubble that was merely switched
    // off would still be found.
    std::size_t BubblesUnderTheHud() const {
        std::size_t count = 0;
        for (const engine::Transform* child : fade->fadeRoot->children())
            if (child->gameObject()->GetComponent<MinigameActorBubbleUi>() != nullptr) ++count;
        return count;
    }
    // The scene's cameras: the test's main camera and a UI camera.
    void GiveTheSceneItsUiCamera() {
        auto* level = engine::GameObject::Create("Level")->AddComponent<LevelController>();
        level->CamMain = camera;
        level->CamUi = engine::GameObject::Create("UiCamera")->AddComponent<engine::Camera>();
    }

    FarmerView* farmer = nullptr;
    MinigameActorView* sheep = nullptr;
    std::shared_ptr<MinigameActorDesc> desc;
};

TEST_F(MinigameActorBubbleTest, TheBubbleComesWithTheMinigameAndShowsOnlyWhileTheFarmerIsNear) {
    EXPECT_FALSE(sheep->bubble) << "no bubble before a minigame starts";
    StartMinigame();
    Step();
    ASSERT_TRUE(sheep->bubble);
    EXPECT_EQ(sheep->bubble->objView.Get(), sheep);
    EXPECT_FLOAT_EQ(sheep->bubble->heightOffset, 2.0f);
    ASSERT_TRUE(sheep->bubble->icon);
    EXPECT_EQ(sheep->bubble->icon->sprite(), desc->OverrideIcon) << "the record's own icon before a snapshot";
    EXPECT_FALSE(Shown());

    FarmerAt(3.0f);
    EXPECT_TRUE(Shown()) << "exactly at the bubble distance counts as near";
    EXPECT_TRUE(sheep->farmerInRange);
    FarmerAt(3.5f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(sheep->farmerInRange);
}

TEST_F(MinigameActorBubbleTest, AFarmerAlreadyNearAtTheStartSeesTheBubbleOnlyAfterLeavingAndComingBack) {
    // The farmer comes into range before there is a bubble. The start then makes a hidden one, and
    // standing still at 1 does not reveal it: showing needs a change from out of range to in
    // range, which the moves to 8 and back to 1 provide.
    FarmerAt(1.0f);
    EXPECT_TRUE(sheep->farmerInRange) << "the range is followed without a bubble too";
    StartMinigame();
    Step();
    EXPECT_FALSE(Shown());
    FarmerAt(8.0f);
    FarmerAt(1.0f);
    EXPECT_TRUE(Shown());
}

TEST_F(MinigameActorBubbleTest, ALaterStartReplacesTheActorsBubbleInsteadOfAddingOne) {
    StartMinigame();
    Step();
    // A handle rather than a pointer, so the test can ask whether the old bubble still exists
    // after the actor has let go of it.
    const engine::Handle<MinigameActorBubbleUi> first = sheep->bubble;
    StartMinigame();
    Step();
    EXPECT_FALSE(first) << "the earlier bubble is gone";
    ASSERT_TRUE(sheep->bubble);
    EXPECT_EQ(BubblesUnderTheHud(), 1u);
}

TEST_F(MinigameActorBubbleTest, TheBubbleFollowsTheActorOnlyWhileTheSceneHasItsUiCamera) {
    StartMinigame();
    FarmerAt(2.0f);
    ASSERT_TRUE(Shown());
    // A marker position, so that any following shows as a change. The actor moves to 0.5 with the
    // farmer at 2, a distance of 1.5, so the bubble stays in range throughout.
    sheep->bubble->transform()->SetPosition({7, 7, 0});
    sheep->transform()->SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_EQ(sheep->bubble->transform()->position(), engine::Vector3(7, 7, 0)) << "no UI camera: left where it is";

    GiveTheSceneItsUiCamera();
    Step();
    // The bubble belongs at the screen point of the actor raised by its height offset: x 0.5 from
    // the actor, y 2 from the offset.
    const engine::Vector3 expected = ScreenOf(engine::Vector3(0.5f, 2.0f, 0));
    EXPECT_NEAR(sheep->bubble->transform()->position().x, expected.x, 0.01f);
    EXPECT_NEAR(sheep->bubble->transform()->position().y, expected.y, 0.01f);
}

TEST_F(MinigameActorBubbleTest, ATapOnTheBubbleIsATapOnTheActor) {
    std::vector<const ObjView*> tapped;
    const EventSubscription seen = EventSubscription::Listen<TolvanEvent::ObjectViewTapped>(
        Game::EventBus(), [&](const engine::Handle<ObjView>& view) { tapped.push_back(view.Get()); });
    StartMinigame();
    FarmerAt(2.0f);
    ASSERT_TRUE(sheep->bubble && sheep->bubble->clickTrigger);
    engine::PointerEventData click;
    sheep->bubble->clickTrigger->OnPointerClick(click);
    EXPECT_EQ(tapped, (std::vector<const ObjView*>{sheep}));
}

TEST_F(MinigameActorBubbleTest, ASleepingActorHasNoBubbleUntilTheNextStartAndARemovedOneNoneAtAll) {
    StartMinigame();
    FarmerAt(2.0f);
    ASSERT_TRUE(Shown());
    // The farmer stays at 2 for the rest of the test, so a vanished bubble is due to the actor's
    // state and not to the range.
    const engine::Handle<MinigameActorBubbleUi> before = sheep->bubble;
    sheep->AnimalSleepActivity(41);
    Step();
    EXPECT_FALSE(before);
    EXPECT_FALSE(sheep->enabled()) << "asleep, its per-frame bubble handling rests";
    sheep->SetState(ActorState::Idle);
    Step();
    EXPECT_TRUE(sheep->enabled());
    EXPECT_FALSE(sheep->bubble) << "waking makes no bubble";
    StartMinigame();
    Step();
    EXPECT_TRUE(sheep->bubble);

    const engine::Handle<MinigameActorBubbleUi> last = sheep->bubble;
    ObjViewRegistry::Instance().UnregisterView(41);
    sheep->Remove(ObjView::HARD_REMOVE);
    Step();
    EXPECT_FALSE(last);
    StartMinigame();
    Step();
    EXPECT_EQ(BubblesUnderTheHud(), 0u) << "a removed actor no longer listens for starts";
}

}  // namespace
}  // namespace tolvan
