// The energy-cost widget's text and participant icons and its one-at-a-time rule, the
// planting bubble that gives way to the next action or drag, and the repair label.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BubbleTestSupport.h"
#include "core/anim/AnimHashes.h"
#include "core/loca/LocalizableString.h"
#include "engine/animation/Animator.h"
#include "ui/bubbles/BubbleRepairToolUi.h"
#include "ui/bubbles/WidgetEnergyBubbleUi.h"
#include "ui/drag/DragAndDropHandler.h"
#include "ui/drag/PlantingBubbleBehaviour.h"

namespace tolvan {
namespace {

using tolvan::testing::BubbleTest;

class BubbleWidgetsTest : public BubbleTest {
protected:
    // A null bubble passes through as a null widget, so a failed spawn can be caught by the
    // caller's ASSERT_NE.
    WidgetEnergyBubbleUi* Widget(BubbleUi* bubble) { return bubble != nullptr ? bubble->GetComponent<WidgetEnergyBubbleUi>() : nullptr; }
};

TEST_F(BubbleWidgetsTest, TheEnergyCostReadsFreeForNothingOrLess) {
    ObjView* tree = MakeView("Tree", engine::Vector3(0, 0, 0));
    // Zero is the boundary and -3 lies beyond it, so a test for exactly zero in the widget would
    // not be enough.
    for (const int cost : {0, -3}) {
        WidgetEnergyBubbleUi* widget = Widget(Bubbles().SpawnEnergyBubble(tree, cost));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->CostText(), LocalizableString::Get("popup.confirmpurchase.free")) << cost;
    }
    // The counterpart: a positive cost is written as the bare number.
    EXPECT_EQ(Widget(Bubbles().SpawnEnergyBubble(tree, 6))->CostText(), "6");
}

TEST_F(BubbleWidgetsTest, TheCooperativePartShowsTheSlotsAsTheRequiredPlayersAsk) {
    struct Case {
        int required;
        // The expected state slot by slot; its length is also the expected slot count. Requiring 0
        // gives one filled slot, 1 gives a filled and an empty one, and 3 gives three empty ones
        // with no filled icon in front.
        std::vector<bool> filled;
    };
    // One player needs no one else: its own icon comes filled first.
    const std::vector<Case> cases = {{0, {true}}, {1, {true, false}}, {3, {false, false, false}}};
    ObjView* oak = MakeView("Oak", engine::Vector3(0, 0, 0));
    for (const Case& c : cases) {
        WidgetEnergyBubbleUi* widget = Widget(Bubbles().SpawnEnergyBubble(oak, 4));
        ASSERT_NE(widget, nullptr);
        widget->SetupCoopVisuals(c.required);
        // Fatal on purpose: the loop below indexes by the expected size, so a shorter row of slots
        // must stop the test here.
        ASSERT_EQ(widget->SlotCount(), static_cast<int>(c.filled.size())) << c.required;
        for (std::size_t slot = 0; slot < c.filled.size(); ++slot)
            EXPECT_EQ(widget->SlotFilled(slot), c.filled[slot]) << c.required << " slot " << slot;
    }
}

TEST_F(BubbleWidgetsTest, ANewEnergyWidgetEndsTheOneBeforeIt) {
    ObjView* first = MakeView("First", engine::Vector3(0, 0, 0));
    ObjView* second = MakeView("Second", engine::Vector3(2, 0, 0));
    // A handle, not a raw pointer, because this bubble is expected to die: the handle then tests
    // false, where a raw pointer would dangle.
    const engine::Handle<BubbleUi> old(Bubbles().SpawnEnergyBubble(first, 3));
    BubbleUi* now = Bubbles().SpawnEnergyBubble(second, 5);
    // The old bubble is looked at only after a frame has run, which gives its destruction time to
    // finish.
    Step();
    EXPECT_FALSE(old) << "at most one energy widget is alive";
    // The size is asserted before element 0 is read, since indexing an empty list would be
    // undefined.
    ASSERT_EQ(WidgetEnergyBubbleUi::ActiveEnergyBubbles().size(), 1u);
    EXPECT_EQ(WidgetEnergyBubbleUi::ActiveEnergyBubbles()[0].Get(), Widget(now));
    Bubbles().DestroyBubble(now);
    Step();
    EXPECT_TRUE(WidgetEnergyBubbleUi::ActiveEnergyBubbles().empty()) << "a destroyed widget leaves the list";
}

TEST_F(BubbleWidgetsTest, ThePlantingBubbleHidesOnADragAndLetsGoOfTheHandlerWhenItEnds) {
    engine::GameObject* handlerObject = engine::GameObject::Create("Drag");
    DragAndDropHandler* drag = handlerObject->AddComponent<DragAndDropHandler>();
    // The behaviour below is constructed without a handler, so the test first makes sure that this
    // one is the current handler before Init runs.
    ASSERT_EQ(DragAndDropHandler::Current(), drag);
    ObjView* plot = MakeView("Plot", engine::Vector3(0, 0, 0));
    BubbleUi* bubble = Bubbles().InstantiateBubble();
    ASSERT_NE(bubble, nullptr);
    bubble->Init(std::make_shared<PlantingBubbleBehaviour>(), plot);
    bubble->Show();
    ASSERT_TRUE(bubble->IsShown());
    // The event is posted directly, with no pointer input; hiding the bubble is entirely the work
    // of whatever listens to it.
    drag->OnDragStart.Post();
    EXPECT_FALSE(bubble->IsShown());
    // The handler outlives the bubble here. If the behaviour left its subscription behind, the
    // second post would call into a bubble that is gone; no expectation follows, so getting past
    // that post is the check.
    Bubbles().DestroyBubble(bubble);
    Step();
    drag->OnDragStart.Post();  // nothing is left to call
    // The handler goes last because the second post still needs it, and the extra Step lets its
    // destruction finish within this test.
    engine::Object::Destroy(handlerObject);
    Step();
}

TEST_F(BubbleWidgetsTest, TheRepairLabelStartsHiddenAndComesAndGoesByItsAnimator) {
    engine::GameObject* label = engine::GameObject::CreateWithRectTransform("Repair", root->transform());
    // Inactive while it is put together, so that the component wakes only at SetActive(true), when
    // both text fields are already set. Waking earlier would find them null.
    label->SetActive(false);
    auto* text = engine::GameObject::CreateWithRectTransform("Text", label->transform())->AddComponent<engine::Text>();
    auto* costs = engine::GameObject::CreateWithRectTransform("Costs", label->transform())->AddComponent<engine::Text>();
    // Unlike the two texts, the animator is not assigned to a field; it only has to sit on the
    // same object as the repair component.
    auto* animator = label->AddComponent<engine::Animator>();
    auto* repair = label->AddComponent<BubbleRepairToolUi>();
    repair->repairText = text;
    repair->repairCostsText = costs;
    label->SetActive(true);
    EXPECT_FALSE(label->activeSelf()) << "it hides itself when it wakes";
    EXPECT_EQ(text->text(), LocalizableString::Get("inventory.tool.repair"));
    repair->Show(true);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_TRUE(costs->enabled());
    EXPECT_TRUE(repair->IsShown());
    // Hiding separates three things that agreed while shown: the object stays active, the costs
    // text is switched off and IsShown turns false. IsShown is therefore not the same as
    // activeSelf.
    repair->Show(false);
    EXPECT_TRUE(label->activeSelf()) << "the disappearing animation plays on an active object";
    EXPECT_FALSE(costs->enabled());
    EXPECT_FALSE(repair->IsShown());
    (void)animator;
}

}  // namespace
}  // namespace tolvan
