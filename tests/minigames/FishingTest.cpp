// Fishing on the own farm: a fishing spot is made as its own view; its interaction sends the
// request and makes the farmer work there; the timing bar waits before its marker runs,
// takes one tap once it runs (and only while the farmer fishes), and that tap sends one cast,
// perfect exactly inside the window, both edges included; the farmer pulls the line in on
// the spot's clock and ends with free hands.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "avatars/FarmersOnTheFarm.h"

#include "avatars/ActorState.h"
#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventTrigger.h"
#include "minigames/fishing/FishableObjView.h"
#include "minigames/fishing/FishingMiniGameBehaviourPlayer.h"
#include "minigames/fishing/FishingRodToolRenderer.h"
#include "minigames/fishing/FishingUi.h"
#include "production/harvesting/FishableObjDesc.h"
#include "protocol/FishableObjectSpawnModule.h"
#include "protocol/FishingActivityModule.h"
#include "protocol/FishingCastRequestModule.h"
#include "protocol/InteractionFailedResponseModule.h"
#include "protocol/InteractionRequestModule.h"
#include "protocol/ToolSwitchRequestModule.h"
#include "world/assets/AssetManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ToolDesc.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

// The fixture sets up a farmer, a fishing spot and a bar built by hand, and the tests push on them
// from three sides: the spot's interaction or tap, a dispatched activity that plays the server's
// word, and clicks on the bar. What the game sends is collected in sender, and player moves the
// time on. The bar needs Init with a spot before Open, and its tap becomes a cast only after the
// activity has reached the farmer. The marker, window and finish formulas are static and are
// tested without the fixture.
constexpr int64_t kMyId = testing::FarmersOnTheFarm::kMyId;
constexpr int32_t kSpot = 77;
constexpr int32_t kHands = 40001;
constexpr int32_t kRod = 40031;
constexpr const char* kBundle = "test/fishing-rod";
using Cast = protocol::FishingCastRequestModule::Cast;

class FishingTest : public testing::FarmersOnTheFarm {
protected:
    void SetUp() override {
        // The base comes first, as desc, which it provides, gets its model here before Spawn makes
        // a farmer from it.
        FarmersOnTheFarm::SetUp();
        // The farmer holds tools at its hand joint; the rod's model carries its line.
        desc->Model = engine::Template(nlohmann::json{
            {"name", "Farmer"}, {"children", {{{"name", "Body"}, {"children", {{{"name", "axe_jnt"}}}}}}}});
        auto bundle = std::make_shared<engine::MemoryAssetBundle>(kBundle);
        // The line renderer is part of the rod's template, so Rod() can find it only once this
        // model is in the farmer's hand.
        bundle->Add("Rod.asset", nlohmann::json::parse(R"({"$type": "Tolvan.TemplateAsset", "Template": {"name": "Rod",
            "components": [{"$type": "Tolvan.FishingRodToolRenderer"}]}})"));
        AssetManager::Instance().AddBundle(bundle);
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        for (const auto& [id, type] : {std::pair{kHands, ToolType::HANDS}, std::pair{kRod, ToolType::FISHING_ROD}}) {
            auto tool = std::make_shared<ToolDesc>();
            tool->id = id;
            tool->toolType = type;
            // Only the rod gets a model; the hands are a tool without one, so switching to them
            // leaves nothing to hold.
            if (id == kRod) tool->Model = engine::AssetRef{kBundle, "Rod.asset"};
            db.Register(tool);
        }
        me = Spawn(1, kMyId, engine::Vector3(4.0f, 0.0f, 1.5f));
        spotDesc = std::make_shared<FishableObjDesc>();
        spotDesc->id = 389999;
        // In milliseconds: 3000 puts the pull-in 2.5 s after the tap and its end 1 s later, at 3.5
        // s.
        spotDesc->harvestDuration = 3000;
        spotDesc->energyCost = 1;
        // A share of the bar's length, not a time: a window 0.3 wide can start at 0.7 at the
        // latest and still fit.
        spotDesc->perfectCastWindow = 0.3f;
        spotDesc->fullBarMoveTime = 1.5f;
        spot = SpawnSpot(5);
        auto* barObject = engine::GameObject::CreateWithRectTransform("FishingUi");
        // The object is inactive while it is put together, since the component's two parts are
        // assigned only after it is added. Opening it is left to each test.
        barObject->SetActive(false);
        bar = barObject->AddComponent<FishingUi>();
        bar->uiContainer = engine::GameObject::CreateWithRectTransform("Container", barObject->transform());
        bar->clickTrigger =
            engine::GameObject::CreateWithRectTransform("TapArea", barObject->transform())->AddComponent<engine::EventTrigger>();
    }
    void TearDown() override {
        // The bar is made last in SetUp, so it is still null if SetUp ended early.
        if (bar != nullptr) engine::Object::DestroyImmediate(bar->gameObject());
        FarmersOnTheFarm::TearDown();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        // The database and the asset manager outlive the test, so what SetUp added is taken out by
        // hand, after the base has finished its own clean-up.
        for (const int32_t id : {kHands, kRod}) db.Unregister(id);
        AssetManager::Instance().ClearBundles();
    }
    // Looked up anew at each call and null without a rod in hand, so no test keeps a pointer
    // across a tool switch.
    static FishingRodToolRenderer* Rod(const FarmerView& farmer) { return FishingRodToolRenderer::OnToolOf(farmer); }
    // Goes through the factory as a real spawn does; the cast gives null if the factory picks
    // another kind of view for the description.
    FishableObjView* SpawnSpot(int remaining) {
        protocol::FishableObjectSpawnModule spawn;
        spawn.objId = kSpot;
        spawn.position = protocol::Vector3fModule(6.0f, 0.0f, 1.5f);
        spawn.remainingInteractions = remaining;
        spawn.energyCost = 1;
        return dynamic_cast<FishableObjView*>(ObjViewFactory::CreateView(spotDesc, kSpot, spawn).Get());
    }
    // The 1 is the object id me was spawned with: the activity names the farmer and the spot, and
    // is dispatched to the farmer, not to the spot.
    void StartFishing() { ObjView::Dispatch(protocol::FishingActivityModule(1, kSpot), 1); }
    std::vector<const protocol::FishingCastRequestModule*> Casts() const {
        return sender.Sent<protocol::FishingCastRequestModule>();
    }
    // The component exists only while the farmer fishes, so null is how the tests see that fishing
    // has ended.
    FishingMiniGameBehaviourPlayer* Fishing() const { return me->gameObject()->GetComponent<FishingMiniGameBehaviourPlayer>(); }

    FarmerView* me = nullptr;
    // Shared with the spot's view, so a test can change a value after the spawn and the spot
    // follows it.
    std::shared_ptr<FishableObjDesc> spotDesc;
    FishableObjView* spot = nullptr;
    FishingUi* bar = nullptr;
};

TEST(FishingBarTest, TheMarkerSweepsOutAndBackAndTheWindowHoldsBothEdges) {
    // On the way back the value falls: 2250 ms is 750 ms past the turn at 1500, so 1 - 750 / 1500
    // = 0.5.
    struct Sweep {
        int64_t elapsedMs;
        float value;
    };
    // A bar time of 1.5 s: at 1 after one sweep, back at 0 after two.
    for (const Sweep s : {Sweep{0, 0.0f}, Sweep{750, 0.5f}, Sweep{1500, 1.0f}, Sweep{2250, 0.5f}, Sweep{3000, 0.0f}})
        EXPECT_FLOAT_EQ(FishingUi::MarkerValue(s.elapsedMs, 1500), s.value) << s.elapsedMs;
    struct Hit {
        float value;
        bool perfect;
    };
    // The window runs from 0.25 to 0.25 + 0.5 = 0.75. These numbers are exact as floats, so the
    // edge rows test the comparison itself and not rounding.
    for (const Hit h : {Hit{0.25f, true}, Hit{0.75f, true}, Hit{0.5f, true}, Hit{0.2499f, false}, Hit{0.7501f, false}})
        EXPECT_EQ(FishingUi::IsPerfect(h.value, 0.25f, 0.5f), h.perfect) << h.value;
    EXPECT_EQ(FishingUi::SweepMs(1.5f), 1500);
    // Half a millisecond becomes 0 and is not rounded up to 1.
    EXPECT_EQ(FishingUi::SweepMs(0.0005f), 0) << "under a millisecond the bar cannot run";
    // A sweep of 0 must give 0 and not divide by it.
    EXPECT_FLOAT_EQ(FishingUi::MarkerValue(10, 0), 0.0f);
}

TEST(FishingBarTest, TheFinishFollowsTheSpotsInteractionTime) {
    struct Timing {
        int32_t durationMs;
        float delay, remaining;
    };
    // The delay is the duration less 0.5 s but at least 1 s, and the remaining time reaches to 0.5
    // s after the duration. For 5000 ms that is 4.5 and 5.5 - 4.5 = 1; for 1000 ms the delay stays
    // at 1 and 0.5 is left; for 0 the rest is negative.
    for (const Timing t : {Timing{5000, 4.5f, 1.0f}, Timing{1500, 1.0f, 1.0f}, Timing{1000, 1.0f, 0.5f},
                           Timing{0, 1.0f, -0.5f}}) {
        const FishableObjView::FinishTiming timing = FishableObjView::FinishTimingFor(t.durationMs);
        EXPECT_FLOAT_EQ(timing.delaySeconds, t.delay) << t.durationMs;
        EXPECT_FLOAT_EQ(timing.remainingSeconds, t.remaining) << t.durationMs;
    }
}

TEST_F(FishingTest, TheFrameworkMakesAFishingSpotAndItsInteractionPutsTheFarmerToWork) {
    ASSERT_NE(spot, nullptr) << "a FishableObjDesc gets a FishableObjView";
    ASSERT_NE(me, nullptr);
    spot->DoInteraction();
    const auto requests = sender.Sent<protocol::InteractionRequestModule>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->objId, kSpot);
    EXPECT_EQ(requests[0]->usedDescId, -1);
    // The farmer is put to work at once, without waiting for the server, which is why a refusal
    // has to undo it below.
    EXPECT_TRUE(me->GetMovement()->IsFishing);
    EXPECT_EQ(me->State(), ActorState::InteractingWithObject);

    // The server refuses: the farmer is free again.
    ObjView::Dispatch(protocol::InteractionFailedResponseModule(kSpot, protocol::InteractionFailReason::UNKNOWN), kSpot);
    EXPECT_FALSE(me->GetMovement()->IsFishing);
    EXPECT_NE(me->State(), ActorState::InteractingWithObject);
}

TEST_F(FishingTest, ASpotWithABarTimeUnderAMillisecondOpensNoBarAndSendsNothing) {
    spotDesc->fullBarMoveTime = 0.0f;
    EXPECT_FALSE(bar->Init(spot));
    // The interaction must stop before its request: a bar that cannot run could never produce the
    // cast.
    spot->DoInteraction();
    EXPECT_TRUE(sender.Sent<protocol::InteractionRequestModule>().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the spot's bar time cannot be run"));
}

TEST_F(FishingTest, AUsedUpSpotIgnoresTaps) {
    engine::Object::DestroyImmediate(spot->gameObject());
    // The new spot takes the same id, so the old view has to leave the registry first.
    ObjViewRegistry::Instance().UnregisterView(kSpot);
    spot = SpawnSpot(0);
    ASSERT_NE(spot, nullptr);
    // Counts messages of every type, so a walk or a tool switch would show up as well as an
    // interaction.
    const std::size_t before = sender.sent.size();
    spot->OnTap();
    player.RunFrames(3);
    EXPECT_EQ(sender.sent.size(), before);
    EXPECT_FALSE(me->GetMovement()->IsWalking());
}

TEST_F(FishingTest, TheBarTakesOneTapOnceItRunsAndThatTapSendsOneCast) {
    StartFishing();
    ASSERT_NE(Fishing(), nullptr);
    ASSERT_TRUE(bar->Init(spot));
    // The offset is not fixed, so only its range can be checked: 0 to 1 - 0.3 = 0.7, with a little
    // room for float error.
    EXPECT_GE(bar->HitAreaOffset(), 0.0f);
    EXPECT_LE(bar->HitAreaOffset(), 0.7f + 1e-6f);
    EXPECT_FLOAT_EQ(bar->HitAreaWidth(), 0.3f);
    bar->Open();
    bar->HandleOnClick();
    player.RunFor(0.3);
    EXPECT_FALSE(bar->IsTapArmed()) << "the tap area is armed 0.4 s after the opening";
    player.RunFor(0.2);
    EXPECT_TRUE(bar->IsTapArmed());
    // At 0.5 s the tap area is armed but the first 800 ms are not over: two separate limits, and a
    // cast needs both passed.
    bar->HandleOnClick();
    EXPECT_TRUE(Casts().empty()) << "taps in the first 800 ms do nothing";
    EXPECT_FALSE(bar->IsReadyToCast());

    player.RunFor(0.5);
    ASSERT_TRUE(bar->IsReadyToCast());
    player.RunFor(0.4);
    EXPECT_GT(bar->MarkerValue(), 0.0f) << "the marker runs";
    // Worked out before the click and in the same frame, so it uses the very marker value the tap
    // will be judged by.
    const bool perfect = FishingUi::IsPerfect(bar->MarkerValue(), bar->HitAreaOffset(), bar->HitAreaWidth());
    bar->HandleOnClick();
    bar->HandleOnClick();
    ASSERT_EQ(Casts().size(), 1u) << "one tap a opening";
    EXPECT_EQ(Casts()[0]->objId, kSpot);
    EXPECT_EQ(Casts()[0]->cast, perfect ? Cast::SUCCESS : Cast::FAIL);
    EXPECT_TRUE(bar->IsSliderStopped());
    EXPECT_FALSE(bar->IsTapArmed());
    EXPECT_FALSE(bar->uiContainer->activeSelf());

    // 1.9 s and then 2.1 s after the tap enclose the closing time; the container is hidden at
    // once, but the bar counts as shown until then.
    player.RunFor(1.9);
    EXPECT_TRUE(bar->IsShown);
    player.RunFor(0.2);
    EXPECT_FALSE(bar->IsShown) << "closed 2 s after the tap";
}

TEST_F(FishingTest, ATapBeforeTheFarmerFishesWaitsForTheServersWord) {
    ASSERT_TRUE(bar->Init(spot));
    bar->Open();
    player.RunFor(1.0);
    ASSERT_TRUE(bar->IsReadyToCast());
    // With no activity yet, the tap must neither send a cast nor use up the one tap of this
    // opening, or the click after StartFishing would do nothing.
    bar->HandleOnClick();
    EXPECT_TRUE(Casts().empty());
    EXPECT_TRUE(bar->IsReadyToCast()) << "the bar keeps running";
    StartFishing();
    bar->HandleOnClick();
    EXPECT_EQ(Casts().size(), 1u);
}

TEST_F(FishingTest, AfterTheCastTheFarmerPullsInAndEndsWithFreeHands) {
    StartFishing();
    // Gives the farmer a moment to take the rod in hand before the bar opens.
    player.RunFrames(2);
    ASSERT_TRUE(bar->Init(spot));
    bar->Open();
    player.RunFor(1.0);
    ASSERT_NE(Rod(*me), nullptr);
    EXPECT_EQ(Rod(*me)->State(), FishingRodFloaterState::WaitingOnRod);
    bar->HandleOnClick();
    ASSERT_EQ(Casts().size(), 1u);
    EXPECT_EQ(Rod(*me)->State(), FishingRodFloaterState::Flying) << "the line goes out with the cast";
    // 2.4 s and then 2.6 s after the tap lie on both sides of the pull-in at 2.5 s.
    player.RunFor(2.4);
    EXPECT_NE(Rod(*me)->State(), FishingRodFloaterState::PullIn);
    player.RunFor(0.2);
    ASSERT_NE(Rod(*me), nullptr);
    EXPECT_EQ(Rod(*me)->State(), FishingRodFloaterState::PullIn) << "2.5 s after the tap the line comes in";
    // A 3 s spot: the pull-in starts 2.5 s after the tap and lasts 1 s.
    player.RunFor(0.7);
    // At 3.3 s the pull-in still runs, so the farmer counts as fishing; the next step goes to 3.7
    // s, past its end at 3.5 s.
    ASSERT_NE(Fishing(), nullptr);
    EXPECT_TRUE(me->GetMovement()->IsFishing);
    player.RunFor(0.4);
    EXPECT_EQ(Fishing(), nullptr);
    EXPECT_FALSE(me->GetMovement()->IsFishing);
    EXPECT_EQ(me->CurrentToolDesc->id, kHands);
    // One's own switch back to the hands is told to the server, and only once.
    ASSERT_EQ(sender.Sent<protocol::ToolSwitchRequestModule>().size(), 1u);
    EXPECT_EQ(sender.Sent<protocol::ToolSwitchRequestModule>()[0]->descId, kHands);
}

TEST_F(FishingTest, AnotherFarmersRodGoesOutAfterItsDelayAndComesInWhenItWalksOn) {
    FarmerView* other = Spawn(2, 2002, engine::Vector3(4.0f, 0.0f, -1.0f));
    ASSERT_NE(other, nullptr);
    ObjView::Dispatch(protocol::FishingActivityModule(2, kSpot), 2);
    // No bar or cast drives another farmer's rod, only the time since the activity: 2.7 s is just
    // before the throw, 3.0 s just after it.
    player.RunFor(2.7);
    ASSERT_NE(Rod(*other), nullptr);
    EXPECT_EQ(Rod(*other)->State(), FishingRodFloaterState::WaitingOnRod);
    player.RunFor(0.3);
    EXPECT_NE(Rod(*other)->State(), FishingRodFloaterState::WaitingOnRod) << "thrown 2.867 s after the activity";
    // Plays the farmer setting off along a path; the line comes in within this call, before
    // another frame runs.
    other->OnFollowPathActivity.Post();
    EXPECT_EQ(Rod(*other)->State(), FishingRodFloaterState::PullIn);
    player.RunFrames(3);
    EXPECT_EQ(other->CurrentToolDesc->id, kHands);
    // The other farmer's hands change only in this view; a request here would switch the player's
    // own tool.
    EXPECT_TRUE(sender.Sent<protocol::ToolSwitchRequestModule>().empty());
}

}  // namespace
}  // namespace tolvan
