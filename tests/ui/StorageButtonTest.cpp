// The head-up storage button and its capacity bubble: the button toggles the storage window
// through the feature that owns it; the bubble colours the storage's fill, counts to a new
// occupation, follows a newer target without starting over, and waits while hidden.

#include "ui/hud/StorageButtonUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventBus.h"
#include "engine/ui/PointerEventData.h"
#include "production/Storage.h"
#include "support/TestIsolation.h"
#include "ui/HudTestSupport.h"
#include "ui/hud/StorageCapacityBubbleUi.h"
#include "ui/kernel/TolvanButton.h"
#include "world/desc/DesignDBConstants.h"
#include "world/records/ConfigDescs.h"

namespace tolvan {
namespace {

// Checks the storage button and its capacity bubble against a storage that starts at 100 of 200.
// Tests change the global Game::Items() through Store, then let time pass with Run or Step and
// read the number the bubble shows. A fall makes the bubble count by itself, while a rise needs a
// call to ShowCapacityBubble. The button test replaces the static window toggle with a counter,
// and TearDown resets both globals.
class StorageButtonTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        auto config = std::make_shared<StorageConfigDesc>();
        config->capacityThreshold = 20;
        Register(config, DesignDBConstants::StorageConfigDescId);
        // The starting point the counting tests rely on: once the bubble has settled it shows 100.
        Game::Items().Update({{20001, 100}}, 200, 0);
    }
    void TearDown() override {
        Game::Items() = Storage();
        // The test's handler captures a local counter by reference, so leaving it in this static
        // would let a later call use a dead variable.
        StorageButtonUi::StorageWindowToggle = nullptr;
        HudTest::TearDown();
    }
    // Builds the bubble with its text and fill image as child objects. Both are linked after the
    // component was added, and the root owns the object.
    StorageCapacityBubbleUi* MakeBubble() {
        engine::GameObject* object = engine::GameObject::CreateWithRectTransform("CapacityBubble", root->transform());
        engine::GameObject* text = engine::GameObject::CreateWithRectTransform("Text", object->transform());
        engine::GameObject* fill = engine::GameObject::CreateWithRectTransform("Fill", object->transform());
        auto* bubble = object->AddComponent<StorageCapacityBubbleUi>();
        bubble->capacityText = text->AddComponent<engine::Text>();
        bubble->capacityProgressVisual = fill->AddComponent<engine::Image>();
        return bubble;
    }
    // The storage changes as a storage message would change it.
    static void Store(int32_t amount) { Game::Items().Update({{20001, amount}}, 200, 0); }
};

// Both limits belong to the higher state: 179 leaves 21 free and is still Default, 180 leaves
// exactly 20 and is Critical, 200 is Full. More than the capacity, such as 250, stays Full.
TEST_F(StorageButtonTest, TheBubblesStateFollowsTheFreeRoomAgainstTheThreshold) {
    struct Case {
        int32_t value;
        int32_t max;
        StorageCapacityState state;
    };
    // Capacity 200, threshold 20: critical from 180 on.
    const Case cases[] = {
        {179, 200, StorageCapacityState::Default},
        {180, 200, StorageCapacityState::Critical},
        {199, 200, StorageCapacityState::Critical},
        {200, 200, StorageCapacityState::Full},
        {250, 200, StorageCapacityState::Full},
    };
    StorageCapacityBubbleUi* bubble = MakeBubble();
    // Capacity 200 less the threshold of 20. It is an assertion because the table below means
    // nothing with another limit.
    ASSERT_EQ(bubble->CriticalCapacityThreshold(), 180);
    for (const Case& c : cases)
        EXPECT_EQ(StorageCapacityBubbleUi::StateOf(c.value, c.max, bubble->CriticalCapacityThreshold()), c.state)
            << c.value;
}

TEST_F(StorageButtonTest, TheVisualsShowTheCountAndAnEmptyBarBeforeTheCapacityIsKnown) {
    StorageCapacityBubbleUi* bubble = MakeBubble();
    bubble->UpdateVisuals(50, 200);
    EXPECT_FLOAT_EQ(bubble->capacityProgressVisual->fillAmount(), 0.25f);
    const std::string text = bubble->capacityText->text();
    // Only the 8 characters before the colour code and the 14 after it are compared, so the test
    // does not depend on the colour itself.
    EXPECT_EQ(text.substr(0, 8), "<color=#");
    EXPECT_EQ(text.substr(text.size() - 14), "50</color>/200");
    // A capacity of 0 is what the bubble sees before the storage is known; the bar must then be
    // empty rather than the result of 0 / 0.
    bubble->UpdateVisuals(0, 0);
    EXPECT_FLOAT_EQ(bubble->capacityProgressVisual->fillAmount(), 0.0f) << "no division by a capacity of 0";
}

TEST_F(StorageButtonTest, TheCountBendsTowardsANewerTargetAndEndsThere) {
    StorageCapacityBubbleUi* bubble = MakeBubble();
    // Lets the first display run out, so that the bubble is idle at 100 and the next count starts
    // from a known value.
    Run(3.0);
    ASSERT_FALSE(bubble->IsDisplaying());
    EXPECT_EQ(bubble->ShownValue(), 100);
    Store(140);
    EXPECT_FALSE(bubble->IsDisplaying()) << "a rise waits for the goods to land";
    bubble->ShowCapacityBubble();
    // Long enough to have started and too short to have finished, which puts the shown number
    // strictly between 100 and 140.
    Run(0.8);
    const int32_t midway = bubble->ShownValue();
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 140);
    // The target moves while the count to 140 is still running. The number may not drop below the
    // midway value, and it must end at 160.
    Store(160);
    bubble->ShowCapacityBubble();
    Step();
    EXPECT_GE(bubble->ShownValue(), midway) << "the count goes on from where it stood";
    Run(2.5);
    EXPECT_EQ(bubble->ShownValue(), 160);
    EXPECT_FALSE(bubble->IsDisplaying());
    // No call to ShowCapacityBubble follows here: the fall from 160 to 90 has to start the display
    // on its own.
    Store(90);
    EXPECT_TRUE(bubble->IsDisplaying()) << "a fall shows at once";
    Run(2.5);
    EXPECT_EQ(bubble->ShownValue(), 90);
}

TEST_F(StorageButtonTest, ABubbleAskedWhileHiddenCountsOnceItShowsAgain) {
    StorageCapacityBubbleUi* bubble = MakeBubble();
    Run(3.0);
    bubble->gameObject()->SetActive(false);
    Store(120);
    // Asked while inactive, the bubble only remembers the request. Activation takes it from the
    // queue, and the count from 100 to 120 starts then.
    bubble->ShowCapacityBubble();
    EXPECT_TRUE(bubble->HasQueuedDisplay());
    Run(2.0);
    EXPECT_EQ(bubble->ShownValue(), 100) << "nothing counts while hidden";
    bubble->gameObject()->SetActive(true);
    EXPECT_FALSE(bubble->HasQueuedDisplay());
    Run(2.5);
    EXPECT_EQ(bubble->ShownValue(), 120);
}

TEST_F(StorageButtonTest, ATapTogglesTheStorageWindowAndTellsTheTutorial) {
    engine::GameObject* object = engine::GameObject::CreateWithRectTransform("StorageButtonUi", root->transform());
    TolvanButton* tap = object->AddComponent<TolvanButton>();
    auto* button = object->AddComponent<StorageButtonUi>();
    int toggles = 0;
    StorageButtonUi::StorageWindowToggle = [&toggles] { ++toggles; };
    std::vector<std::string> interacted;
    const EventSubscription seen = testing::TestIsolation::Subscribe(
        TolvanEvent::UiElementInteracted, EventHandler([&](const EventPayload& data) {
            // Payloads of another type are passed over, so the list holds just the names of the
            // elements.
            if (const auto* text = data.As<std::string>()) interacted.push_back(*text);
        }));
    button->button = tap;
    // Called by hand because the object was already active when the component was added, before
    // its button was linked.
    button->Awake();
    Step(1.1);
    engine::PointerEventData click;
    // Goes straight to the button's click handler, with no hit test on the screen position.
    tap->OnPointerClick(click);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(interacted, std::vector<std::string>{"HUD.StorageButton"});
}

}  // namespace
}  // namespace tolvan
