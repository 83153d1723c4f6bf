// The flexible interaction of a harvestable with ingredients, on the drag menu and templates
// the app ships: the tap opens the ingredient menu with the enlarged drop target, a dropped
// ingredient walks the farmer over (or first offers the missing part in gems), and the
// arrival sends the item's desc id and starts the harvest at once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/ToolBelt.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "production/InteractionProcedure.h"
#include "production/Storage.h"
#include "production/harvesting/HarvestableObjDesc.h"
#include "production/harvesting/HarvestableObjView.h"
#include "protocol/HarvestableObjectSpawnModule.h"
#include "protocol/InteractionRequestModule.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "ui/DragTestSupport.h"
#include "ui/drag/DraggableFlexibleInteractionUi.h"
#include "world/design/DesignDB.h"
#include "world/records/ItemDesc.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

// Follows one harvestable heap that costs two wheat per interaction from the tap to the request.
// The tap opens a drag menu and puts an enlarged drop target on the view; a drop goes through the
// view's event trigger, which reads the dragged thing from the shared drag handler. An accepted
// drop stores OnDestinationReached on the view, and the tests call that themselves to play the
// farmer's arrival. Only then does the recording sender see the item's id. Item stock, tool belt,
// views and menu are shared state that the fixture fills and clears around each test.
constexpr int32_t kWheat = 20001;
constexpr int32_t kCorn = 20002;
constexpr int32_t kHeap = 380008;
constexpr int32_t kHands = 40001;

// Keeps only the used desc id of interaction requests and ignores other modules, so unrelated
// traffic cannot disturb the comparisons.
class RecordingSender : public ModuleSender {
public:
    void Send(const protocol::IModule& module) override {
        if (const auto* request = dynamic_cast<const protocol::InteractionRequestModule*>(&module))
            usedDescIds.push_back(request->usedDescId);
    }
    std::vector<int32_t> usedDescIds;
};

class FlexibleInteractionTest : public tolvan::testing::DragTest {
protected:
    void SetUp() override {
        DragTest::SetUp();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        for (const int32_t id : {kWheat, kCorn}) {
            auto item = std::make_shared<ItemDesc>();
            item->id = id;
            item->replacementCost = 0.2f;
            db.Register(item);
        }
        auto hands = std::make_shared<ToolDesc>();
        hands->id = kHands;
        hands->toolType = ToolType::HANDS;
        hands->toolLevel = 1;
        db.Register(hands);
        // The belt holds the same tool type and level the heap asks for below, so a missing tool
        // does not get in the way of the ingredient checks.
        Game::ToolBelt().UpdateToolList({{static_cast<int32_t>(ToolType::HANDS), kHands}});
        heap = std::make_shared<HarvestableObjDesc>();
        heap->toolType = ToolType::HANDS;
        heap->toolLevel = 1;
        heap->id = kHeap;
        heap->name = "heap";
        heap->harvestDuration = 2000;
        // Two wheat per interaction. Against the five stocked below a drop is affordable; the
        // shortfall test lowers the stock to one.
        heap->ingredients = {DescAmount(kWheat, 2)};
        db.Register(heap);
        ModuleSender::Install(&sender);
        Game::Items().Update({{kWheat, 5}}, 50, 0);
        // The callback captures this fixture and counts into it, so the subscription is kept in a
        // member and released first in TearDown.
        firstFlexible = tolvan::testing::TestIsolation::Subscribe(
            TolvanEvent::OnFirstFlexibleInteraction, [this](const EventPayload&) { ++flexibleEvents; });
    }
    void TearDown() override {
        firstFlexible.Reset();
        ModuleSender::Uninstall(&sender);
        // Assigning fresh objects clears what the test put into the shared storage and belt, which
        // would otherwise carry over.
        Game::Items() = Storage();
        Game::ToolBelt() = ToolBelt();
        // The menu is closed while the view it belongs to still exists; the views go after it, and
        // the Step lets pending destruction finish before the base fixture takes its scene apart.
        if (DragMenuUi* menu = DragMenuUi::GetInstance(); menu != nullptr && menu->IsShown) menu->Close();
        ObjViewRegistry::Instance().DestroyAllViews();
        Step();
        DragTest::TearDown();
    }

    // Builds the view through the same factory the app uses, from a spawn message. The cast gives
    // null if the factory made another kind of view or none.
    HarvestableObjView* Spawn() {
        protocol::HarvestableObjectSpawnModule spawn;
        spawn.objId = 9;
        spawn.descId = kHeap;
        spawn.remainingInteractions = 5;
        return dynamic_cast<HarvestableObjView*>(ObjViewFactory::CreateView(kHeap, 9, spawn).Get());
    }
    // What the drop entry of the object's pointer trigger does with `dragged` in hand.
    static void DropOn(HarvestableObjView& view, const IDraggable* dragged) {
        // The trigger's drop entry takes the dragged thing from the handler, not from the event
        // data, so it has to be set before OnDrop. It is cleared afterwards so that a later step
        // does not see a drag still in progress.
        Handler().Draggable = dragged;
        engine::PointerEventData data;
        auto* trigger = view.GetComponent<engine::EventTrigger>();
        ASSERT_NE(trigger, nullptr);
        trigger->OnDrop(data);
        Handler().Draggable = nullptr;
    }
    static std::shared_ptr<const ItemDesc> Item(int32_t id) {
        return FrontEnd::Instance()->DesignDB().GetById<ItemDesc>(id);
    }

    std::shared_ptr<HarvestableObjDesc> heap;
    RecordingSender sender;
    int flexibleEvents = 0;
    EventSubscription firstFlexible;
};

TEST_F(FlexibleInteractionTest, TheTapOpensTheIngredientMenuWithTheEnlargedDropTargetUntilItCloses) {
    HarvestableObjView* view = Spawn();
    ASSERT_NE(view, nullptr);
    view->OnTap();
    // The menu and its entries are looked at only after a step, which gives the opening a frame to
    // finish.
    Step();
    DragMenuUi* menu = DragMenuUi::GetInstance();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsShown);
    EXPECT_EQ(menu->ScrollSaveSlotName(), "interacting");
    EXPECT_TRUE(menu->ClosesAutomatically());
    ASSERT_EQ(menu->GetUiList().size(), 1u);
    auto* entry = dynamic_cast<DraggableFlexibleInteractionUi*>(menu->GetUiList()[0].Get());
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->productionAmountText.Get(), nullptr);
    // Five wheat in storage from SetUp, two asked for by the heap.
    EXPECT_EQ(entry->productionAmountText->text(), "5/2") << "owned against required";
    EXPECT_EQ(flexibleEvents, 1);
    EXPECT_FALSE(view->IsEnergyBubbleShown()) << "no energy belongs to the flexible interaction";
    engine::MeshCollider* target = view->BigDragTargetHelperCollider();
    ASSERT_NE(target, nullptr);
    ASSERT_NE(target->sharedMesh(), nullptr);
    EXPECT_GT(target->sharedMesh()->bounds().size().x, 2.0f) << "the shipped mesh, larger than the object";
    EXPECT_NE(view->GetHighlighting(), nullptr);

    // A second tap without closing the menu. The step after it lets a replaced collider disappear,
    // so the count below sees one and not the old one beside the new.
    view->OnTap();
    Step();
    EXPECT_NE(view->BigDragTargetHelperCollider(), nullptr);
    EXPECT_EQ(view->gameObject()->GetComponents<engine::MeshCollider>().size(), 1u)
        << "a menu opened again replaces its target: one however often it opens";
    // The drop target lives only as long as the menu: closing has to remove it, or the enlarged
    // area would go on catching input around the object.
    menu->Close();
    Step();
    EXPECT_EQ(view->BigDragTargetHelperCollider(), nullptr) << "the menu's closing takes it away";
}

TEST_F(FlexibleInteractionTest, ADroppedIngredientWalksOverAndTheArrivalGivesItAndStartsTheHarvest) {
    HarvestableObjView* view = Spawn();
    view->OnTap();
    DropOn(*view, Item(kWheat).get());
    // OnDestinationReached holds a callable only once a walk has been started, so testing it for
    // content tells whether the drop was accepted.
    ASSERT_TRUE(view->OnDestinationReached) << "enough wheat: the walk starts without an offer";
    EXPECT_TRUE(sender.usedDescIds.empty()) << "nothing is sent before the arrival";
    // Plays the arrival without moving the farmer. The request and the start of the harvest both
    // hang on this call, and no server answer is given in the test.
    view->OnDestinationReached();
    EXPECT_EQ(sender.usedDescIds, std::vector<int32_t>{kWheat});
    EXPECT_NE(view->RunningProcedure(), nullptr) << "the harvest starts without waiting for the server";
}

TEST_F(FlexibleInteractionTest, WhatIsNoIngredientOrNoItemIsNotTaken) {
    tolvan::testing::LogCapture log;
    HarvestableObjView* view = Spawn();
    view->OnTap();
    // Corn is a registered item, so it passes as an item and is turned down only because the
    // heap's ingredients do not list it.
    DropOn(*view, Item(kCorn).get());
    EXPECT_FALSE(view->OnDestinationReached) << "corn is no ingredient of the heap";
    // A tool can be dragged but is no ItemDesc, so it takes the other way out, the one with the
    // warning. The vector keeps the tool alive, since the handler is given a plain pointer.
    const auto tools = Tools(1);
    DropOn(*view, tools[0].get());
    EXPECT_FALSE(view->OnDestinationReached);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "FlexibleInteraction: OnDropEvent: Could not drop interaction item because the itemdesc "
                             "was null"));
    EXPECT_TRUE(sender.usedDescIds.empty());
}

TEST_F(FlexibleInteractionTest, AShortfallIsOfferedInGemsBeforeAnyWalk) {
    // One wheat against the two required leaves one missing. The test checks that this shortfall
    // holds back both the walk and the request; it does not confirm any purchase.
    Game::Items().Update({{kWheat, 1}}, 50, 0);
    HarvestableObjView* view = Spawn();
    view->OnTap();
    DropOn(*view, Item(kWheat).get());
    EXPECT_FALSE(view->OnDestinationReached) << "the walk waits for the purchase";
    EXPECT_TRUE(sender.usedDescIds.empty());
}

}  // namespace
}  // namespace tolvan
