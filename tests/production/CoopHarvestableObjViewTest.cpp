// Cooperative harvestables on one client: the participant list from the server drives the
// slot bubble, the toasts and the shared start; the slot answer falls back to the object's
// own place when the slot is unknown.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "avatars/FarmerView.h"
#include "avatars/InteractionCompletedEvent.h"
#include "avatars/records/FarmerDesc.h"
#include "buildings/ToolBelt.h"
#include "core/Account.h"
#include "core/Game.h"
#include "core/events/SimpleAnnouncementData.h"
#include "production/InteractionProcedure.h"
#include "production/harvesting/CoopHarvestableObjDesc.h"
#include "production/harvesting/CoopHarvestableObjView.h"
#include "protocol/CoopHarvestableObjectSpawnModule.h"
#include "protocol/FarmerSpawnModule.h"
#include "core/loca/Loca.h"
#include "core/loca/LocaSources.h"
#include "support/LocaTables.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "ui/BubbleTestSupport.h"
#include "ui/bubbles/WidgetEnergyBubbleUi.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

// Player ids are separate from object ids: the own farmer is object 1 and the neighbour object 2,
// while participant lists name these player ids.
constexpr int64_t kMe = 1001;
constexpr int64_t kOther = 1002;

protocol::HarvestParticipantModule Participant(int64_t playerId, int8_t slot) { return {playerId, slot}; }

class CoopHarvestableObjViewTest : public tolvan::testing::BubbleTest {
protected:
    // The farmer record has to be filled before the first SpawnFarmer, which builds the view from
    // it. The toast listener comes last, so that only what a test body causes ends up in the list.
    void SetUp() override {
        BubbleTest::SetUp();
        Game::Account().MyPlayerId = kMe;
        farmerDesc = std::make_shared<FarmerDesc>();
        farmerDesc->id = 20001;
        farmerDesc->name = "farmer";
        Game::Me() = SpawnFarmer(1, kMe, "Me");
        tolvan::testing::UseEnglishTable({{"popup.notification.coop_interaction_help.text",
                                          "{playername} needs a hand with the {objectname}"}});
        SpawnFarmer(2, kOther, "Neighbour");
        oak = std::make_shared<CoopHarvestableObjDesc>();
        oak->id = 380006;
        oak->name = "great_oak";
        oak->energyCost = 4;
        oak->harvestDuration = 4000;
        // Sets both the number of slots in the bubble and the number of participants that starts
        // the harvest.
        oak->playersRequired = 2;
        oak->coopHelpMessage = "popup.notification.coop_interaction_help.text";
        toasts = tolvan::testing::TestIsolation::Listen<TolvanEvent::OnPlayerJoinedCoopInteraction>(
            [this](const SimpleAnnouncementData& toast) { shown.push_back(toast.Message); });
    }
    // The subscription goes first, because its callback writes into this fixture. The account, the
    // own farmer and the texts are global and are put back so that the next test does not inherit
    // them.
    void TearDown() override {
        toasts.Reset();
        Game::Me() = {};
        Game::Account().MyPlayerId = 0;
        Loca::ResetInstance();
        Loca::SetSources(LocaSources::Default());
        // The views go with the test, and the registry forgets their ids.
        ObjViewRegistry::Instance().DestroyAllViews();
        Step();
        BubbleTest::TearDown();
    }
    // The object id doubles as the x coordinate, so the farmers stand at 1 and 2. The result is
    // null when the factory makes no view or one of another type, and the caller does not own it.
    FarmerView* SpawnFarmer(int32_t objId, int64_t playerId, const std::string& name) {
        protocol::FarmerSpawnModule spawn;
        spawn.objId = objId;
        spawn.playerId = playerId;
        spawn.name = name;
        spawn.position = protocol::Vector3fModule(static_cast<float>(objId), 0.0f, 0.0f);
        return dynamic_cast<FarmerView*>(ObjViewFactory::CreateView(farmerDesc, objId, spawn).Get());
    }
    // The tests address the oak by the object id 9 in their updates. It starts with 3 interactions
    // left, which the prediction test counts down from.
    CoopHarvestableObjView* SpawnOak() {
        protocol::CoopHarvestableObjectSpawnModule spawn;
        spawn.objId = 9;
        spawn.descId = oak->id;
        spawn.energyCost = 4;
        spawn.remainingInteractions = 3;
        return dynamic_cast<CoopHarvestableObjView*>(ObjViewFactory::CreateView(oak, 9, spawn).Get());
    }
    // Null both when the view has no bubble and when its bubble is of another sort, so tests
    // assert it before they read the slots.
    WidgetEnergyBubbleUi* Widget(CoopHarvestableObjView& view) {
        BubbleUi* bubble = view.EnergyBubble();
        return bubble != nullptr ? bubble->GetComponent<WidgetEnergyBubbleUi>() : nullptr;
    }
    // Counts over all bubbles and not just the one the view knows, so a bubble left behind by an
    // earlier update would show up. Each comparison adds 0 or 1.
    int LiveEnergyBubbles() {
        int count = 0;
        for (BubbleUi* bubble : Bubbles().Bubbles()) count += bubble->GetComponent<WidgetEnergyBubbleUi>() != nullptr;
        return count;
    }

    std::shared_ptr<FarmerDesc> farmerDesc;
    std::shared_ptr<CoopHarvestableObjDesc> oak;
    std::vector<std::string> shown;
    EventSubscription toasts;
    tolvan::testing::LogCapture log;
};

TEST_F(CoopHarvestableObjViewTest, TheFirstJoinerWaitsWithOneOfTwoSlotsFilled) {
    CoopHarvestableObjView* view = SpawnOak();
    ASSERT_NE(view, nullptr);
    // One of the two required participants is there, so the bubble shows 1 of 2 and no procedure
    // may run yet.
    view->HarvestParticipantsUpdate(9, {Participant(kMe, 0)});
    ASSERT_NE(Widget(*view), nullptr);
    EXPECT_EQ(Widget(*view)->SlotCount(), 2);
    EXPECT_EQ(Widget(*view)->FilledSlots(), 1);
    ASSERT_EQ(shown.size(), 1u) << "the waiting toast";
    EXPECT_EQ(view->RunningProcedure(), nullptr);
    EXPECT_EQ(view->EnergyBubble() != nullptr, true);
}

TEST_F(CoopHarvestableObjViewTest, AnotherJoinerIsAnnouncedWithItsName) {
    CoopHarvestableObjView* view = SpawnOak();
    view->HarvestParticipantsUpdate(9, {Participant(kOther, 0)});
    // Has to be an assertion that ends the test, since the next line reads the first element.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("Neighbour"), std::string::npos) << shown[0];
}

TEST_F(CoopHarvestableObjViewTest, RepeatedUpdatesKeepOneBubbleAndAnEmptyListRemovesIt) {
    CoopHarvestableObjView* view = SpawnOak();
    // The same list arrives three times with a frame after each, as when the server repeats
    // itself. Neither a second bubble nor a leftover one may remain.
    for (int i = 0; i < 3; ++i) {
        view->HarvestParticipantsUpdate(9, {Participant(kOther, 0)});
        Step();
    }
    EXPECT_EQ(LiveEnergyBubbles(), 1);
    view->HarvestParticipantsUpdate(9, {});
    EXPECT_FALSE(view->IsEnergyBubbleShown());
}

TEST_F(CoopHarvestableObjViewTest, TheSecondJoinerStartsTheSharedHarvestForBoth) {
    CoopHarvestableObjView* view = SpawnOak();
    view->HarvestParticipantsUpdate(9, {Participant(kOther, 0)});
    // Each update carries the full list and replaces the one before, so the neighbour is named
    // again. With 2 of 2 the harvest starts, and the procedure has to hold both farmers.
    view->HarvestParticipantsUpdate(9, {Participant(kOther, 0), Participant(kMe, 1)});
    InteractionProcedure* procedure = view->RunningProcedure();
    ASSERT_NE(procedure, nullptr);
    EXPECT_EQ(procedure->Farmers.size(), 2u);
    EXPECT_TRUE(procedure->IsLocalPlayerHarvesting());
}

// The start needs exactly the required number: three participants for two places must not count as
// enough.
TEST_F(CoopHarvestableObjViewTest, MoreParticipantsThanRequiredStartNothing) {
    CoopHarvestableObjView* view = SpawnOak();
    view->HarvestParticipantsUpdate(9, {Participant(kOther, 0), Participant(kMe, 1), Participant(7, 2)});
    EXPECT_EQ(view->RunningProcedure(), nullptr);
}

TEST_F(CoopHarvestableObjViewTest, ASlotBeyondThePositionsFallsBackToTheObjectAndSaysWhich) {
    CoopHarvestableObjView* view = SpawnOak();
    // Only the log line is checked here, which has to name the slot that was asked for.
    view->CoopHarvestableReserveSlot(9, 2);
    EXPECT_TRUE(log.AnyContains("Didn't find CoopHarvestable slot #2"));
}

TEST_F(CoopHarvestableObjViewTest, APredictedSharedHarvestUsesOneUpAndReturnsToFullEnergy) {
    CoopHarvestableObjView* view = SpawnOak();
    auto* procedure = view->gameObject()->AddComponent<InteractionProcedure>();
    procedure->Init(view);
    // Energy starts at the full 4, equal to the cost. The prediction takes the remaining
    // interactions from 3 to 2 and must leave the energy at 4 again, ready for the next harvest.
    view->Stats()->Energy = 4.0f;
    procedure->PredictInteractionDone();
    EXPECT_FLOAT_EQ(view->Stats()->Energy, 4.0f);
    EXPECT_EQ(view->Stats()->RemainingInteractions, 2);
}

TEST_F(CoopHarvestableObjViewTest, TheEndOfAHarvestTheOwnFarmerTookPartInIsPostedWithObjectAndFarmer) {
    struct Case {
        const char* who;
        bool withMe;
        int posted;
    };
    for (const Case& c : {Case{"me and a neighbour", true, 1}, Case{"the neighbour alone", false, 0}}) {
        SCOPED_TRACE(c.who);
        std::vector<InteractionCompletedEvent> completed;
        // List and listener are made anew for each case, so an event of the first cannot count for
        // the second. The callback refers to the local list, which is why the listener is reset
        // before the case ends.
        auto listening = tolvan::testing::TestIsolation::Listen<TolvanEvent::InteractionCompleted>(
            [&completed](const InteractionCompletedEvent& done) { completed.push_back(done); });
        CoopHarvestableObjView* view = SpawnOak();
        auto* procedure = view->gameObject()->AddComponent<InteractionProcedure>();
        procedure->Init(view);
        std::vector<FarmerView*> farmers{ObjViewRegistry::Instance().GetView<FarmerView>(2).Get()};
        if (c.withMe) farmers.push_back(Game::Me().Get());
        procedure->StartInteraction(farmers);
        // Fifty steps of 0.1 s make 5 s, more than the 4000 ms the harvest lasts. With the
        // neighbour alone all fifty run, so the missing event means that none was posted and not
        // that the wait was too short.
        for (int i = 0; i < 50 && completed.empty(); ++i) Step(0.1);
        ASSERT_EQ(static_cast<int>(completed.size()), c.posted);
        if (c.posted > 0) {
            EXPECT_EQ(completed[0].Interactive.Get(), view);
            EXPECT_EQ(completed[0].Farmer.Get(), Game::Me().Get());
        }
        listening.Reset();
        // The next case spawns an oak with the same object id, so this one has to be gone first.
        view->Remove(ObjView::HARD_REMOVE);
        Step();
    }
}

}  // namespace
}  // namespace tolvan
