// The press-and-hold trigger (game time), the pointer relay and the listener of a
// rectangle entering and leaving the screen.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "engine/EngineTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/widgets/PointerListener.h"
#include "ui/widgets/VisibilityListener.h"

namespace tolvan {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks three pointer and screen components by calling their handlers directly and stepping time
// in quarter seconds. The trigger tests record events by name in one list, in order, and empty it
// between phases so that each expectation covers only what happened since the last. The relay and
// visibility tests keep their own local lists. Screen state is reset before each case because the
// visibility positions depend on the screen's size.
class PointerComponentsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterClientTypes();
        engine::Screen::Reset();
    }

    PointerEventsTrigger* Trigger(int delayMillis) {
        auto* trigger =
            PointerEventsTrigger::AddComponentAndInit(GameObject::CreateWithRectTransform("Held"), delayMillis);
        trigger->OnPointerDownHandler.Subscribe([this](engine::PointerEventData*) { seen.push_back("down"); });
        trigger->OnPointerUpHandler.Subscribe([this](engine::PointerEventData*) { seen.push_back("up"); });
        trigger->OnTriggerTooltipHandler.Subscribe([this] { seen.push_back("tooltip"); });
        // One frame passes before the trigger is handed out, so this quarter second lies before
        // any press and does not count towards a hold.
        Step(0.25);
        return trigger;
    }

    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(seen);
        return taken;
    }

    engine::PointerEventData data;
    std::vector<std::string> seen;
};

TEST_F(PointerComponentsTest, AHoldLongerThanTheDelayRaisesTheTooltipOncePerPress) {
    PointerEventsTrigger* trigger = Trigger(500);
    trigger->OnPointerDown(data);
    Step(0.25);
    // The hold now totals 0.5 s, exactly the 500 ms delay, and that is not yet enough; the tooltip
    // needs a frame beyond it.
    Step(0.25);
    EXPECT_THAT(Take(), ElementsAre("down"));

    Step(0.25);
    Step(0.25);
    EXPECT_THAT(Take(), ElementsAre("tooltip"));

    // Dismissing the tooltip while the pointer is still down starts the wait again: 0.5 s brings
    // nothing, and the next frame, at 0.75 s, raises a second tooltip in the same press.
    trigger->OnTooltipDismissed();
    Step(0.25);
    Step(0.25);
    EXPECT_THAT(Take(), IsEmpty());
    Step(0.25);
    trigger->OnPointerUp(data);
    EXPECT_THAT(Take(), ElementsAre("tooltip", "up"));
    EXPECT_FALSE(trigger->InHoverState());
}

TEST_F(PointerComponentsTest, ASecondSetUpKeepsTheEventsAndTheirSubscribers) {
    PointerEventsTrigger* trigger = Trigger(0);
    EXPECT_TRUE(trigger->AreHandlersCreated());
    // Had this replaced the events, the subscriptions made in Trigger() would be lost and the list
    // below would stay empty.
    trigger->InitHandlers();
    EXPECT_EQ(PointerEventsTrigger::AddComponentAndInit(nullptr, 10), nullptr);
    trigger->OnPointerDown(data);
    // No frame runs between press and release, so even a zero delay raises no tooltip here.
    trigger->OnPointerUp(data);
    EXPECT_THAT(Take(), ElementsAre("down", "up"));
}

TEST_F(PointerComponentsTest, WithoutDelayTheTooltipComesOnTheFirstFrame) {
    PointerEventsTrigger* trigger = Trigger(0);
    trigger->OnPointerDown(data);
    Step(0.25);

    EXPECT_THAT(Take(), ElementsAre("down", "tooltip"));
}

TEST_F(PointerComponentsTest, ReleasingBeforeTheDelayRaisesNoTooltip) {
    PointerEventsTrigger* trigger = Trigger(500);
    trigger->OnPointerDown(data);
    Step(0.25);
    trigger->OnPointerUp(data);
    // The pointer was held for 0.25 s of the 0.5 s. These frames run well past the delay to show
    // that the release cancelled the wait and did not just pause it.
    Step(0.25);
    Step(0.25);
    Step(0.25);

    EXPECT_THAT(Take(), ElementsAre("down", "up"));
}

TEST_F(PointerComponentsTest, ThePointerListenerRunsItsActions) {
    auto* listener = GameObject::CreateWithRectTransform("Relay")->AddComponent<PointerListener>();
    std::vector<std::string> runs;
    // No action is assigned yet, so this call must pass quietly and leave no entry in the list.
    listener->OnPointerUp(data);
    listener->OnPointerDownAction = [&runs] { runs.push_back("down"); };
    listener->OnPointerUpAction = [&runs] { runs.push_back("up"); };

    listener->OnPointerDown(data);
    listener->OnPointerUp(data);

    EXPECT_THAT(runs, ElementsAre("down", "up"));
}

TEST_F(PointerComponentsTest, VisibilityFollowsTheCornersOnTheScreen) {
    struct Case {
        const char* name;
        engine::Vector2 size;
        engine::Vector3 position;
        bool visible;
    };
    // Rectangles are centred on their position and the corners decide. At 1970, 1130 a 100 by 100
    // rectangle has its nearest corner at 1920, 1080, the edge of the screen, which still counts
    // as visible. The 4000 by 3000 one spans -1040 to 2960 across and -960 to 2040 up, so it has
    // no corner on the screen and counts as not visible.
    const std::vector<Case> cases = {
        {"inside", {100, 100}, {500, 500, 0}, true},
        {"off to the left", {100, 100}, {-200, 500, 0}, false},
        {"straddling the right edge", {100, 100}, {1900, 500, 0}, true},
        {"a corner exactly on the edge", {100, 100}, {1970, 1130, 0}, true},
        {"covering the whole screen with every corner outside", {4000, 3000}, {960, 540, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::CreateWithRectTransform("Watched");
        auto* rect = dynamic_cast<engine::RectTransform*>(object->transform());
        rect->SetSizeDelta(c.size);
        rect->SetPosition(c.position);
        auto* listener = object->AddComponent<VisibilityListener>();
        std::vector<bool> calls;
        listener->AddListener(Delegate<bool>([&calls](bool visible) { calls.push_back(visible); }));
        Step();

        // A listener hears false first in either case; true follows only once the rectangle is
        // found on the screen.
        if (c.visible) {
            EXPECT_THAT(calls, ElementsAre(false, true));
        } else {
            EXPECT_THAT(calls, ElementsAre(false));
        }
        // The delegate refers to this round's local list, so the listener is destroyed at once,
        // before that list goes out of scope.
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(PointerComponentsTest, RemovingAVisibilityListenerThatWasNotAddedIsAnError) {
    auto* listener = GameObject::CreateWithRectTransform("Watched")->AddComponent<VisibilityListener>();
    const Delegate<bool> added([](bool) {});
    listener->AddListener(added);
    // Capture starts after the delegate is added, so it covers just the two removals. The first
    // takes the delegate out; the second finds nothing and logs the error without throwing.
    tolvan::testing::LogCapture log;

    listener->RemoveListener(added);
    listener->RemoveListener(added);

    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Failed to remove listener, it was not added or already removed"));
}

}  // namespace
}  // namespace tolvan
