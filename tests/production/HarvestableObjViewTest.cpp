// The harvestable's tap checks in their order, the arrival, and the prediction of the
// object's state after the local farmer's harvest against the server's answer.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "avatars/FarmerView.h"
#include "avatars/InteractionCompletedEvent.h"
#include "avatars/records/FarmerDesc.h"
#include "buildings/ToolBelt.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "economy/Energy.h"
#include "economy/PlayerExp.h"
#include "production/InteractionProcedure.h"
#include "production/Storage.h"
#include "production/harvesting/HarvestableObjDesc.h"
#include "production/harvesting/HarvestableObjView.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/HarvestableObjectSpawnModule.h"
#include "protocol/InteractionRequestModule.h"
#include "support/TestIsolation.h"
#include "ui/BubbleTestSupport.h"
#include "ui/bubbles/WidgetEnergyBubbleUi.h"
#include "world/records/ItemDesc.h"
#include "world/records/ToolDesc.h"
#include "world/desc/ToolLevelTooLowAnnouncementData.h"
#include "support/LogCapture.h"
#include "production/harvesting/AnimalFeedingAnimationDirector.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

// Drives one harvestable, a pine that needs a level 1 axe and player level 2, through tap,
// arrival, harvest and server update. SetUp puts the player in a state where the checks pass, and
// a test then changes the values that lead to the check it is about. Results are read from the
// view's bubbles and stats, from the module names the sender recorded and from events collected by
// subscriptions. Storage, tool belt and energy are static game state, so TearDown empties them
// again for the next test.
constexpr int32_t kWood = 20010;
constexpr int32_t kAxe = 40002;

// Takes the place of the real sender and keeps the class names of the modules in sending order.
// The contents are dropped, so a test here can check how many requests went out but not what they
// carried.
class RecordingSender : public ModuleSender {
public:
    void Send(const protocol::IModule& module) override { sent.emplace_back(module.getClassInfo().name); }
    std::vector<std::string> sent;
};

class HarvestableObjViewTest : public tolvan::testing::BubbleTest {
protected:
    void SetUp() override {
        BubbleTest::SetUp();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        auto wood = std::make_shared<ItemDesc>();
        wood->id = kWood;
        db.Register(wood);
        auto axe = std::make_shared<ToolDesc>();
        axe->id = kAxe;
        axe->toolType = ToolType::AXE;
        axe->toolLevel = 1;
        db.Register(axe);
        tree = std::make_shared<HarvestableObjDesc>();
        tree->id = 380001;
        tree->name = "pine";
        tree->toolType = ToolType::AXE;
        tree->toolLevel = 1;
        tree->requiredPlayerLevel = 2;
        tree->harvestDuration = 3000;
        tree->energyCost = 10;
        DropTableEntry drop;
        drop.descId = kWood;
        drop.weight = 1.0f;
        drop.minAmount = 1;
        drop.maxAmount = 2;
        tree->dropEntries = {drop};
        db.Register(tree);
        ModuleSender::Install(&sender);
        Game::Items().Update({}, 10, 0);
        Game::ToolBelt().UpdateToolList({{static_cast<int32_t>(ToolType::AXE), kAxe}});
        Game::PlayerExp().SetTotal(1000);
        Game::Energy().CurrentEnergy = 20;
        storageFull = tolvan::testing::TestIsolation::Subscribe(
            TolvanEvent::OnStorageFull, [this](const EventPayload&) { events.push_back("storage full"); });
        firstFull = tolvan::testing::TestIsolation::Subscribe(
            TolvanEvent::OnFirstStorageFullInteraction, [this](const EventPayload&) { events.push_back("first full"); });
    }
    void TearDown() override {
        // The subscriptions go first, as their callbacks write to events through this; the sender
        // is uninstalled before the fixture that owns it is destroyed.
        storageFull.Reset();
        firstFull.Reset();
        ModuleSender::Uninstall(&sender);
        Game::Items() = Storage();
        Game::ToolBelt() = ToolBelt();
        Game::Energy().CurrentEnergy = 0;
        // The views go with the test, and the registry forgets their ids.
        ObjViewRegistry::Instance().DestroyAllViews();
        Step();
        BubbleTest::TearDown();
    }

    // Creates the view under the fixed object id 7, or updates it if that object is still known,
    // so a loop over cases has to remove the view before it spawns the next. The energy comes from
    // the message and can differ from the record's energyCost of 10. The result is null if the
    // factory made no harvestable view.
    HarvestableObjView* Spawn(int32_t energy, int32_t remaining) {
        protocol::HarvestableObjectSpawnModule spawn;
        spawn.objId = 7;
        spawn.descId = tree->id;
        spawn.energyCost = energy;
        spawn.remainingInteractions = remaining;
        // By desc id, as the spawn message names it: a known object takes it as a state sync.
        return dynamic_cast<HarvestableObjView*>(ObjViewFactory::CreateView(tree->id, 7, spawn).Get());
    }
    int Requests() const {
        int count = 0;
        for (const std::string& name : sender.sent) count += name == "InteractionRequestModule" ? 1 : 0;
        return count;
    }

    std::shared_ptr<HarvestableObjDesc> tree;
    RecordingSender sender;
    std::vector<std::string> events;
    EventSubscription storageFull;
    EventSubscription firstFull;
};

TEST_F(HarvestableObjViewTest, TheTapStopsAtTheFirstFailingCheckWithItsOwnMessage) {
    struct Case {
        const char* what;
        int32_t level;
        int32_t stored;
        bool axe;
        bool energyBubble;
        bool requirementBubble;
        std::vector<std::string> events;
    };
    // The missing tool's bubble shows the tool of that kind and level from the indexed design
    // data; with only the records registered here there is none, and so no bubble.
    const std::vector<Case> cases = {
        {"level too low and storage full: only the level", 1, 10, true, false, true, {}},
        {"storage full", 5, 10, true, false, true, {"storage full", "first full"}},
        {"no tool", 5, 0, false, false, false, {}},
        {"everything passes: the energy bubble", 5, 0, true, true, false, {}},
    };
    for (const Case& c : cases) {
        // The tree asks for level 2, and the case's level just picks a total on one side of it:
        // 1000 points for 2 and above, 0 below. Level 5 and level 2 would therefore give the same
        // setup.
        Game::PlayerExp().SetTotal(c.level >= 2 ? 1000 : 0);
        Game::Items().Update({{kWood, c.stored}}, 10, 0);
        Game::ToolBelt().UpdateToolList(c.axe ? std::vector<std::pair<int32_t, int32_t>>{{2, kAxe}}
                                              : std::vector<std::pair<int32_t, int32_t>>{});
        // Cleared after the storage update and before the tap, so that the events compared below
        // belong to the tap.
        events.clear();
        HarvestableObjView* view = Spawn(10, 3);
        ASSERT_NE(view, nullptr) << c.what;
        view->OnTap();
        EXPECT_EQ(events, c.events) << c.what;
        EXPECT_EQ(view->IsEnergyBubbleShown(), c.energyBubble) << c.what;
        EXPECT_EQ(view->RequirementBubble() != nullptr, c.requirementBubble) << c.what;
        EXPECT_EQ(Requests(), 0) << c.what << ": a tap sends nothing";
        view->Remove(ObjView::HARD_REMOVE);
        Step();
    }
}

TEST_F(HarvestableObjViewTest, ATapWithoutTheToolTellsWhichToolAndLevelTheObjectNeeds) {
    std::vector<ToolLevelTooLowAnnouncementData> told;
    const EventSubscription tool = tolvan::testing::TestIsolation::Subscribe(
        TolvanEvent::ToolLevelTooLow, [&told](const EventPayload& data) {
            if (const auto* announcement = data.As<ToolLevelTooLowAnnouncementData>()) told.push_back(*announcement);
        });
    // The record is raised above the level 1 axe on the belt, so the tap passes the level and
    // storage checks and fails at the tool.
    tree->toolLevel = 2;
    HarvestableObjView* view = Spawn(10, 3);
    ASSERT_NE(view, nullptr);
    view->OnTap();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].ToolType, ToolType::AXE);
    EXPECT_EQ(told[0].ToolLevel, 2) << "the level the object needs, not the one held";
    ASSERT_NE(told[0].Desc, nullptr);
    EXPECT_EQ(told[0].Desc->id, tree->id);
    // With the belt emptied the arrival fails the tool check as well, and the count staying at 1
    // shows that it does not repeat the announcement made by the tap.
    Game::ToolBelt().UpdateToolList(std::vector<std::pair<int32_t, int32_t>>{});
    view->Interact(nullptr);
    EXPECT_EQ(told.size(), 1u) << "the arrival refuses with its bubble only";
}

TEST_F(HarvestableObjViewTest, TheEnergyBubbleShowsTheObjectsEnergyAndTimesOut) {
    HarvestableObjView* view = Spawn(6, 3);
    view->OnTap();
    ASSERT_TRUE(view->IsEnergyBubbleShown());
    EXPECT_EQ(view->EnergyBubble()->GetComponent<WidgetEnergyBubbleUi>()->Cost(), 6);
    // 30 steps of 0.1 s make 3 s, past the bubble's 2.5 s with some room for rounding in the sum.
    for (int i = 0; i < 30; ++i) Step(0.1);
    EXPECT_FALSE(view->IsEnergyBubbleShown()) << "gone after 2.5 s";
}

TEST_F(HarvestableObjViewTest, TheArrivalAsksForEnergyAndStorageRoomBeforeTheRequest) {
    struct Case {
        const char* what;
        int32_t objectEnergy;
        int32_t playerEnergy;
        int32_t stored;
        int requests;
    };
    // Five energy against a cost of 10 still goes through: the player's energy must be above zero
    // but need not cover the object's, since a harvest can use up a piece of it. The storage is
    // tested again here because it can fill between the tap and the arrival.
    const std::vector<Case> cases = {
        {"energy and room: the request", 10, 5, 0, 1},
        {"an exhausted player and an object that needs energy: no request", 10, 0, 0, 0},
        {"an object that needs none goes regardless", 0, 0, 0, 1},
        {"the storage filled during the walk: no request", 10, 5, 10, 0},
    };
    for (const Case& c : cases) {
        sender.sent.clear();
        Game::Energy().CurrentEnergy = c.playerEnergy;
        Game::Items().Update({{kWood, c.stored}}, 10, 0);
        HarvestableObjView* view = Spawn(c.objectEnergy, 3);
        view->Interact(nullptr);
        EXPECT_EQ(Requests(), c.requests) << c.what;
        view->Remove(ObjView::HARD_REMOVE);
        Step();
    }
}

TEST_F(HarvestableObjViewTest, ThePredictionFollowsTheServersRules) {
    struct Case {
        const char* what;
        int32_t energy;
        int32_t remaining;
        int32_t playerEnergy;
        float predictedEnergy;
        int32_t predictedRemaining;
    };
    // Worked through: 4 energy against 10 leaves 10 - 4 = 6 on the object and its 3 uses
    // untouched. With 25 the object's 10 are used up, which takes one use, 3 to 2, and puts the
    // energy back to 10. A count of -1 has no limit and is not counted down, while 1 goes to 0 and
    // ends the harvests.
    const std::vector<Case> cases = {
        {"the player's energy does not reach", 10, 3, 4, 6.0f, 3},
        {"used up: one use less and full energy", 10, 3, 25, 10.0f, 2},
        {"unlimited stays unlimited", 10, -1, 25, 10.0f, -1},
        {"the last use", 10, 1, 25, 10.0f, 0},
    };
    for (const Case& c : cases) {
        Game::Energy().CurrentEnergy = c.playerEnergy;
        HarvestableObjView* view = Spawn(c.energy, c.remaining);
        auto* procedure = view->gameObject()->AddComponent<InteractionProcedure>();
        procedure->Init(view);
        procedure->PredictInteractionDone();
        EXPECT_FLOAT_EQ(view->Stats()->Energy, c.predictedEnergy) << c.what;
        EXPECT_EQ(view->Stats()->RemainingInteractions, c.predictedRemaining) << c.what;
        // Zero alone means used up; a test for more than zero would turn away an unlimited object
        // with -1.
        EXPECT_EQ(view->IsHarvestable(), c.predictedRemaining != 0) << c.what;
        view->Remove(ObjView::HARD_REMOVE);
        Step();
    }
}

TEST_F(HarvestableObjViewTest, AConfirmingUpdateChangesNothingAndADifferentOneCorrects) {
    HarvestableObjView* view = Spawn(10, 2);
    // A procedure starts without a farmer too. The harvest lasts 3 s and no step is made here, so
    // a procedure that is gone was ended by the update and not by its clock.
    view->JoinInteraction(nullptr);
    ASSERT_NE(view->RunningProcedure(), nullptr);
    view->ObjectInteractionUpdateResponseModule(7, 10, 2);
    EXPECT_NE(view->RunningProcedure(), nullptr) << "the same state keeps the procedure";
    view->ObjectInteractionUpdateResponseModule(7, 4, 2);
    EXPECT_FLOAT_EQ(view->Stats()->Energy, 4.0f);
    EXPECT_EQ(view->RunningProcedure(), nullptr) << "a correction ends the running procedure";
}

// The server's answer can come before the procedure's own clock runs out: the own farmer's
// harvest is done all the same and is posted once (critters and the like wait for it).
TEST_F(HarvestableObjViewTest, AnAnswerBeforeTheClockEndsStillCompletesTheOwnHarvestOnce) {
    auto* me = engine::GameObject::Create("Me")->AddComponent<FarmerView>();
    me->ObjectId = 1;
    Game::Me() = engine::Handle<FarmerView>(me);
    std::vector<InteractionCompletedEvent> completed;
    auto listening = tolvan::testing::TestIsolation::Listen<TolvanEvent::InteractionCompleted>(
        [&completed](const InteractionCompletedEvent& done) { completed.push_back(done); });
    HarvestableObjView* view = Spawn(10, 2);
    view->JoinInteraction(me);
    Step(0.5);
    ASSERT_NE(view->RunningProcedure(), nullptr);
    EXPECT_TRUE(completed.empty());
    // One use fewer than the 2 the view holds is a change of state, which ends the procedure
    // before its 3 s are over; the completion has to be posted on this way as well.
    view->ObjectInteractionUpdateResponseModule(7, 10, 1);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].Interactive.Get(), view);
    EXPECT_EQ(completed[0].Farmer.Get(), me);
    // Another 4 s take the total to 4.5 s, beyond the 3 s of the harvest, so a second post from
    // the procedure's own end would show up here.
    for (int i = 0; i < 40; ++i) Step(0.1);
    EXPECT_EQ(completed.size(), 1u) << "the procedure's own end does not post again";
    listening.Reset();
    Game::Me() = {};
    engine::Object::Destroy(me->gameObject());
}

TEST_F(HarvestableObjViewTest, SettingTheEnergyAloneLeavesTheRunningHarvestAndTheLookAsTheyAre) {
    HarvestableObjView* view = Spawn(10, 2);
    view->JoinInteraction(nullptr);
    ASSERT_NE(view->RunningProcedure(), nullptr);
    // This sets the energy and leaves the procedure alone, unlike the full update, which ends it
    // when the state differs.
    view->UpdateInteractionEnergy(0);
    EXPECT_FLOAT_EQ(view->Stats()->Energy, 0.0f);
    EXPECT_NE(view->RunningProcedure(), nullptr);
    EXPECT_TRUE(view->gameObject()->activeSelf()) << "a used-up look waits for the harvest state";
}

TEST_F(HarvestableObjViewTest, ALaterSpawnOfAKnownObjectTakesItsEnergyAndItsRemainingUses) {
    HarvestableObjView* view = Spawn(10, 2);
    ASSERT_TRUE(view->IsHarvestable());
    // The server's whole state again: used up, then regrown.
    EXPECT_EQ(Spawn(10, 0), view);
    EXPECT_FALSE(view->IsHarvestable());
    Spawn(7, 3);
    EXPECT_TRUE(view->IsHarvestable());
    EXPECT_FLOAT_EQ(view->Stats()->Energy, 7.0f);
    EXPECT_EQ(view->Stats()->RemainingInteractions, 3);
}

TEST_F(HarvestableObjViewTest, TheLootEffectPlaysOnTheObjectOnlyWhenTheRecordHasOne) {
    HarvestableObjView* view = Spawn(10, 2);
    // The view can have children already, so the effect is counted against this number rather than
    // against zero.
    const std::size_t before = view->transform()->children().size();
    view->SpawnLootFx();
    EXPECT_EQ(view->transform()->children().size(), before);
    // Setting the effect on the shared record after the spawn is enough, which shows that the view
    // looks it up when it plays and does not rely on what the record held at its creation.
    tree->LootDropFx = engine::Template(nlohmann::json::parse(R"({"name": "LootFx"})"));
    view->SpawnLootFx();
    ASSERT_EQ(view->transform()->children().size(), before + 1);
    EXPECT_NE(view->transform()->children().back()->gameObject()->name().find("LootFx"), std::string::npos);
}

TEST_F(HarvestableObjViewTest, ARemovalLeavesTheScenesListOfViews) {
    HarvestableObjView* view = Spawn(10, 2);
    const engine::Handle<ObjView> handle(view);
    auto listed = [&] {
        const auto& views = Game::ViewsInScene();
        return std::find(views.begin(), views.end(), handle) != views.end();
    };
    ASSERT_TRUE(listed());
    // No frame is run between the removal and the check: a soft removal takes the view off the
    // list at once.
    view->Remove(ObjView::SOFT_REMOVE);
    EXPECT_FALSE(listed());
}


TEST_F(HarvestableObjViewTest, AFedAnimalShowsWhatItEatsUntilItHasHadItsFill) {
    tolvan::testing::LogCapture log;
    HarvestableObjView* view = Spawn(10, 2);
    auto* director = view->gameObject()->AddComponent<AnimalFeedingAnimationDirector>();
    director->InitObjView(view);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't spawn hungry bubble. Ingredients for pine not set!"));
    EXPECT_EQ(director->HungryBubble(), nullptr);

    // The bubble shows the ingredients, so one is set and the director initialised again to build
    // what the first attempt could not.
    tree->ingredients = {DescAmount(kWood, 1)};
    director->InitObjView(view);
    ASSERT_NE(director->HungryBubble(), nullptr) << "two feedings left";
    director->TriggerFinishHarvesting();
    EXPECT_NE(director->HungryBubble(), nullptr) << "a feeding that leaves one more keeps it hungry";
    // The director reads the uses left from the view's stats; they are set by hand because no
    // harvest runs here to count them down.
    view->Stats()->RemainingInteractions = 0;
    director->TriggerFinishHarvesting();
    EXPECT_EQ(director->HungryBubble(), nullptr);
    // Shown by request with no uses left, so that depletion has a bubble to take away; otherwise
    // the check below would hold without it doing anything.
    director->ShowHungryBubble(true);
    ASSERT_NE(director->HungryBubble(), nullptr);
    director->TriggerDepleteImmediately();
    EXPECT_EQ(director->HungryBubble(), nullptr) << "a depleted animal sleeps, asking for nothing";
}

}  // namespace
}  // namespace tolvan
