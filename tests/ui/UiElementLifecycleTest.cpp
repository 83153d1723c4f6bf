// Opening and closing elements of the window family: closes driven by the animation's
// events, the 2 s fail-safe, a shown popup destroyed by a scene change, and the popup
// queue that shows one element at a time.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/ClientTypes.h"
#include "engine/EngineTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "support/LogCapture.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/popups/SimpleTextPopup.h"
#include "ui/kernel/IUiWindow.h"
#include "ui/kernel/UiElementsQueueManager.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/WindowsStackManager.h"

namespace tolvan {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture that builds a UI root with a UiManager and a "Dynamic" container, and hands out elements
// whose events are written to one shared journal. A test opens, closes or enqueues elements, lets
// frames or seconds pass, and compares what Take returns with the exact order of events it
// expects. Elements come from two helpers: AnimatedPopup for a close that waits for its animation,
// PlainElement for one that completes within the call.
class UiElementLifecycleTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterClientTypes();
        root = GameObject::CreateWithRectTransform("UI");
        container = GameObject::CreateWithRectTransform("Dynamic", root->transform());
        manager = root->AddComponent<UiManager>();
        manager->dynamicElements = container;
        // One frame passes before the test body, so the frames a test counts start after the
        // manager's first one.
        Step();
    }

    // A popup whose show bool "BoolShow" drives its animation.
    NotificationPopup* AnimatedPopup(const std::string& name) {
        // The animator is added before the popup. The tests read popup->animator, which this
        // helper never sets, so the popup has to pick it up from its own object.
        GameObject* object = GameObject::CreateWithRectTransform(name, container->transform());
        auto* animator = object->AddComponent<engine::Animator>();
        // The only state is Idle and the controller carries no events, so nothing ends a close by
        // itself: a test fires the animation events by hand or lets the fail-safe run.
        animator->SetRuntimeAnimatorController(engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
          "parameters": [{"name": "BoolShow", "type": "Bool"}],
          "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})")));
        auto* popup = object->AddComponent<NotificationPopup>();
        // Ties the popup to the controller's parameter. Open then raises "BoolShow" and Close
        // lowers it, which the animation test reads back with GetBool.
        popup->showParameterBoolNameHash = engine::Animator::StringToHash("BoolShow");
        Note(popup);
        return popup;
    }

    template <typename T>
    T* PlainElement(const std::string& name, engine::Transform* parent = nullptr) {
        // The parent defaults to the container that Dispose empties. A test that needs an element
        // to outlive Dispose passes another parent.
        GameObject* object =
            GameObject::CreateWithRectTransform(name, parent != nullptr ? parent : container->transform());
        // The component is added to an inactive object, which is then switched on and off once.
        // The element is thus left inactive, ready for its first Open, and Note subscribes only
        // afterwards, so the switching leaves nothing in the journal.
        object->SetActive(false);
        auto* element = object->AddComponent<T>();
        object->SetActive(true);
        object->SetActive(false);
        Note(element);
        return element;
    }

    // Writes "<name>.shown", "<name>.closed" and "<name>.next" as the events fire. The next-window
    // event passes no argument, so that lambda captures the element itself. All three hold the
    // fixture by pointer and are valid only while it lives.
    void Note(BaseUiElement* element) {
        element->OnShow.Subscribe([this](BaseUiElement* e) { journal.push_back(e->name() + ".shown"); });
        element->OnFullyClosed.Subscribe([this](BaseUiElement* e) { journal.push_back(e->name() + ".closed"); });
        element->OnTriggerNextWindowAction.Subscribe([this, element] { journal.push_back(element->name() + ".next"); });
    }

    // Returns what was noted since the previous call and leaves the journal empty, so each
    // expectation covers only the steps just before it. A bare Take() throws away entries that a
    // test does not care about.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(journal);
        return taken;
    }

    GameObject* root = nullptr;
    // Serves both as the manager's dynamicElements and as the default parent of the test elements.
    GameObject* container = nullptr;
    UiManager* manager = nullptr;
    // One list for all elements of a test, so the order between different elements can be checked
    // too.
    std::vector<std::string> journal;
};

TEST_F(UiElementLifecycleTest, AnElementWithoutAnimationOpensAndClosesAtOnce) {
    auto* popup = PlainElement<NotificationPopup>("Plain");

    popup->Open();
    EXPECT_THAT(Take(), ElementsAre("Plain.shown"));
    EXPECT_EQ(manager->WindowsStackManager().FocussedWindow.Get(), popup);
    popup->Close();

    // The handover comes before the closed event. Both arrive inside Close, with no frame in
    // between.
    EXPECT_THAT(Take(), ElementsAre("Plain.next", "Plain.closed"));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(manager->WindowsStackManager().IsStackEmpty());
    EXPECT_FALSE(popup->IsShown);
}

// What holds a window by its interfaces opens, closes and hands over through them as
// through the window's own members; replacing the next-window action drops what was on it.
TEST_F(UiElementLifecycleTest, AWindowOpensClosesAndHandsOverThroughItsInterfaces) {
    auto* popup = PlainElement<NotificationPopup>("Plain");
    IUiWindow& window = *popup;
    IUiElement& element = window;
    int handedOver = 0;
    // A second subscriber beside the one from Note, so the same firing both raises the counter and
    // writes "Plain.next".
    element.GetOnTriggerNextWindowAction().Subscribe([&handedOver] { ++handedOver; });
    window.Open();
    EXPECT_THAT(Take(), ElementsAre("Plain.shown"));
    EXPECT_EQ(manager->WindowsStackManager().FocussedWindow.Get(), popup);
    popup->IsBgBlurred = false;
    // The interface reports the popup's own IsBgBlurred, so a change to the member shows through
    // it at once.
    EXPECT_FALSE(window.HasBlurredBackground());
    element.Close();
    EXPECT_EQ(handedOver, 1);
    EXPECT_THAT(Take(), ElementsAre("Plain.next", "Plain.closed"));

    // Assigning an empty event drops both subscribers, the counter and Note's. The second round
    // therefore leaves handedOver at 1 and has no "Plain.next" in the journal, while shown and
    // closed still arrive.
    element.SetOnTriggerNextWindowAction(LocalEvent<>());
    element.Open();
    element.Close();
    EXPECT_EQ(handedOver, 1);
    EXPECT_THAT(Take(), ElementsAre("Plain.shown", "Plain.closed"));
}

TEST_F(UiElementLifecycleTest, TheCloseAnimationsEventsFinishTheCloseAndTheNextWindowActionRunsOnce) {
    NotificationPopup* popup = AnimatedPopup("Animated");
    popup->Open();
    EXPECT_TRUE(popup->animator->GetBool("BoolShow"));
    engine::Animator::FireAnimationEvent(popup->gameObject(), "OnShowAnimationFinished");
    // Open and the finished show animation together raise OnShow twice, so a subscriber has to
    // cope with being called again for the same opening.
    EXPECT_THAT(Take(), ElementsAre("Animated.shown", "Animated.shown"));

    popup->Close();
    EXPECT_FALSE(popup->animator->GetBool("BoolShow"));
    // With an animation, Close only lowers the bool and marks the popup as closing. No event has
    // fired and the popup still holds its place on the stack.
    EXPECT_TRUE(popup->IsClosing);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(manager->WindowsStackManager().IsStackEmpty());

    // The handover takes the popup off the stack while its close animation is still under way, so
    // the next window need not wait for the end of it.
    engine::Animator::FireAnimationEvent(popup->gameObject(), "OnTriggerNextWindow");
    EXPECT_THAT(Take(), ElementsAre("Animated.next"));
    EXPECT_TRUE(manager->WindowsStackManager().IsStackEmpty());
    // Only this second event completes the close and deactivates the object.
    engine::Animator::FireAnimationEvent(popup->gameObject(), "OnCloseAnimationFinished");
    EXPECT_THAT(Take(), ElementsAre("Animated.closed"));
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    // Nothing is left for the fail-safe.
    player->RunFor(2.5);
    // 2.5 s exceeds the 2 s limit, so a fail-safe that was still pending would have written a
    // second "next" and "closed" here.
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(UiElementLifecycleTest, ACloseWithoutAnimationEventsIsFinishedByTheFailSafeAfterTwoSeconds) {
    NotificationPopup* popup = AnimatedPopup("Stuck");
    popup->Open();
    Take();
    // The capture starts before the close, so the warning logged two seconds later falls within
    // it.
    tolvan::testing::LogCapture log;

    popup->Close();
    // 1.9 s is still short of the limit and must change nothing. The next 0.2 s bring the total to
    // 2.1 s, just past it.
    player->RunFor(1.9, 0.1);
    EXPECT_THAT(Take(), IsEmpty());
    player->RunFor(0.2, 0.1);

    // The fail-safe delivers the same two events in the same order as a regular close, so whoever
    // waits for the handover is served even when the animation stays silent.
    EXPECT_THAT(Take(), ElementsAre("Stuck.next", "Stuck.closed"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Stuck: the close did not finish within 2 seconds"));
}

TEST_F(UiElementLifecycleTest, ThePausedGameDoesNotKeepTheCloseWaiting) {
    NotificationPopup* popup = AnimatedPopup("Paused");
    popup->Open();
    Take();
    // At scale 0 the scaled game time stands still, so the 2 s can only be reached if the
    // fail-safe counts unscaled time.
    engine::Time::SetTimeScale(0.0f);

    popup->Close();
    player->RunFor(1.9, 0.1);
    EXPECT_THAT(Take(), IsEmpty());
    player->RunFor(0.2, 0.1);

    EXPECT_THAT(Take(), ElementsAre("Paused.next", "Paused.closed"));
    // The time scale is static state shared with other tests. The EXPECT checks above do not leave
    // the function when they fail, so this reset is still reached.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UiElementLifecycleTest, ReopeningWhileClosingCancelsTheFailSafe) {
    NotificationPopup* popup = AnimatedPopup("Reopened");
    popup->Open();
    popup->Close();
    player->RunFor(1.0);
    // Reopened 1 s into the close, when the fail-safe has about 1 s left.
    popup->Open();
    Take();

    // Ends about 4 s after the Close call, well beyond the original 2 s. A timer that survived the
    // reopening would have closed the shown popup by now.
    player->RunFor(3.0);

    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_TRUE(popup->IsShown);
    EXPECT_FALSE(popup->IsClosing);
}

TEST_F(UiElementLifecycleTest, DestroyingAShownPopupStillTellsTheStack) {
    auto* popup = PlainElement<NotificationPopup>("Doomed");
    popup->Open();
    Take();

    // Destroys the popup within the call, without a Close before it. From here on the popup
    // pointer must not be used, so the checks go through the journal and the stack.
    engine::Object::DestroyImmediate(popup->gameObject());

    // Both events fire during the destruction, while the element's name can still be read.
    EXPECT_THAT(Take(), ElementsAre("Doomed.next", "Doomed.closed"));
    EXPECT_TRUE(manager->WindowsStackManager().IsStackEmpty());
    EXPECT_FALSE(manager->WindowsStackManager().FocussedWindow);
}

// ---- The popup queue ----

class PopupQueueTest : public UiElementLifecycleTest {
protected:
    // The setup callback is handed over with the element and runs only when the queue gets to it,
    // so "<name>.setup" marks the moment of dequeuing. The stall is a delay in seconds, and 0
    // means none.
    void Enqueue(BaseUiElement* element, float stall = 0.0f) {
        manager->EnqueueUiElement(
            element, [this](BaseUiElement& e) { journal.push_back(e.name() + ".setup"); }, stall);
    }
};

TEST_F(PopupQueueTest, WithNothingOpenAQueuedPopupOpensOnTheNextFrameRightAfterItsSetup) {
    auto* popup = PlainElement<NotificationPopup>("Gift");

    Enqueue(popup);
    // Enqueue opens nothing by itself, even with an empty queue and no open window. The element
    // comes up in the next frame.
    EXPECT_THAT(Take(), IsEmpty());
    Step();

    EXPECT_THAT(Take(), ElementsAre("Gift.setup", "Gift.shown"));
    EXPECT_EQ(manager->UiElementsQueueManager().CurrentlyShownElement.Get(), popup);
}

TEST_F(PopupQueueTest, QueuedPopupsWaitForTheOpenWindowAndFollowEachOther) {
    auto* window = PlainElement<NotificationPopup>("Window");
    auto* first = PlainElement<NotificationPopup>("First");
    auto* second = PlainElement<NotificationPopup>("Second");
    window->Open();
    Enqueue(first);
    Enqueue(second);
    // Two frames give the queue every chance to open something, yet the open window keeps both
    // popups waiting.
    Step();
    Step();
    EXPECT_THAT(Take(), ElementsAre("Window.shown"));

    window->Close();
    Step();
    EXPECT_THAT(Take(), ElementsAre("Window.next", "Window.closed", "First.setup", "First.shown"));
    first->Close();
    // Closing the first popup does not bring up the second within the same call. That takes one
    // more frame.
    EXPECT_THAT(Take(), ElementsAre("First.next", "First.closed"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("Second.setup", "Second.shown"));
    // Second is open at this point, so Count covers only the elements still waiting, not the one
    // on screen.
    EXPECT_EQ(manager->UiElementsQueueManager().Count(), 0u);
}

TEST_F(PopupQueueTest, AStallHoldsTheQueueBackWithOneRetry) {
    auto* first = PlainElement<NotificationPopup>("First");
    auto* second = PlainElement<NotificationPopup>("Second");

    Enqueue(first, 3.3f);
    Enqueue(second);
    // Two elements are queued but only one timed action is pending. The second Enqueue adds no
    // retry of its own.
    EXPECT_EQ(manager->PendingTimeDelayedActions(), 1u);
    // At 3.2 s the stall of 3.3 s still holds, and it holds Second back as well, although that one
    // has no stall. The next 0.2 s reach 3.4 s and end it.
    player->RunFor(3.2, 0.1);
    EXPECT_THAT(Take(), IsEmpty());
    player->RunFor(0.2, 0.1);

    // Second is missing because First is now on screen and has not been closed.
    EXPECT_THAT(Take(), ElementsAre("First.setup", "First.shown"));
}

TEST_F(PopupQueueTest, AnElementThatIsNoWindowHandsOverItself) {
    auto* bar = PlainElement<SimpleTextPopup>("Bar");
    auto* next = PlainElement<SimpleTextPopup>("Next");
    Enqueue(bar);
    Enqueue(next);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Bar.setup", "Bar.shown"));

    // No other element is opened or closed here, so the end of the shown element alone has to move
    // the queue on.
    bar->Close();
    Step();

    EXPECT_THAT(Take(), ElementsAre("Bar.next", "Bar.closed", "Next.setup", "Next.shown"));
}

TEST_F(PopupQueueTest, AWindowClosingWhileAQueuedElementIsShownLeavesTheNextOneWaiting) {
    auto* bar = PlainElement<SimpleTextPopup>("Bar");
    auto* next = PlainElement<SimpleTextPopup>("Next");
    auto* window = PlainElement<NotificationPopup>("Window");
    Enqueue(bar);
    Enqueue(next);
    Step();
    Take();

    // This window was never queued. Its opening and closing must not be taken for the end of the
    // bar, which is still the shown element.
    window->Open();
    window->Close();
    Step();
    Step();
    EXPECT_THAT(Take(), ElementsAre("Window.shown", "Window.next", "Window.closed"));

    // Only the close of the bar itself frees the queue, and Next follows one frame later.
    bar->Close();
    Step();
    EXPECT_THAT(Take(), ElementsAre("Bar.next", "Bar.closed", "Next.setup", "Next.shown"));
}

TEST_F(PopupQueueTest, ClearingSeveralWindowsShowsOneQueuedPopup) {
    auto* lower = PlainElement<NotificationPopup>("Lower");
    auto* upper = PlainElement<NotificationPopup>("Upper");
    auto* first = PlainElement<NotificationPopup>("First");
    auto* second = PlainElement<NotificationPopup>("Second");
    lower->Open();
    upper->Open();
    Enqueue(first);
    Enqueue(second);
    Take();

    // Closes both windows in one call, in the order in which they were opened. Two closes reach
    // the queue before it has had a frame to react.
    manager->WindowsStackManager().ClearStack();
    Step();
    Step();
    // If each of the two closes had started an opening of its own, Second would show up here after
    // First. One element is shown, and the other waits for it to close.
    EXPECT_THAT(Take(),
                ElementsAre("Lower.next", "Lower.closed", "Upper.next", "Upper.closed", "First.setup", "First.shown"));

    first->Close();
    Step();
    EXPECT_THAT(Take(), ElementsAre("First.next", "First.closed", "Second.setup", "Second.shown"));
}

TEST_F(PopupQueueTest, AStallEndingWhileAWindowIsOpenWaitsForTheWindow) {
    auto* first = PlainElement<SimpleTextPopup>("First");
    auto* window = PlainElement<NotificationPopup>("Window");
    Enqueue(first, 1.0f);
    window->Open();
    // The stall of 1 s runs out during these 1.5 s while the window is open. First must neither
    // open over the window nor get lost.
    player->RunFor(1.5, 0.1);
    EXPECT_THAT(Take(), ElementsAre("Window.shown"));

    window->Close();
    // The stall is already over, so one frame after the close is enough.
    Step();
    EXPECT_THAT(Take(), ElementsAre("Window.next", "Window.closed", "First.setup", "First.shown"));
}

TEST_F(PopupQueueTest, ASceneChangeDropsTheQueueAndThePendingOpen) {
    auto* first = PlainElement<NotificationPopup>("First");
    auto* window = PlainElement<NotificationPopup>("Window");
    window->Open();
    Enqueue(first);
    auto* other = PlainElement<NotificationPopup>("Other");
    Enqueue(other);

    // Dispose comes while First and Other are both waiting, and it has to empty the queue as well
    // as cancel an opening that is under way.
    manager->Dispose();
    Step();
    Step();

    EXPECT_EQ(manager->UiElementsQueueManager().Count(), 0u);
    EXPECT_FALSE(manager->UiElementsQueueManager().CurrentlyShownElement);
    // The check only rules out "First.shown" instead of naming a full list, because taking down
    // the open window may write its own entries.
    EXPECT_THAT(Take(), ::testing::Not(::testing::Contains("First.shown")));
}

TEST_F(PopupQueueTest, AnElementOfTheOldSceneEndingLateLeavesTheNewSceneQueueAlone) {
    auto* old = PlainElement<SimpleTextPopup>("Old");
    Enqueue(old);
    Step();
    // Both elements of the new scene sit under the root instead of the container, so the Dispose
    // below does not destroy them along with the old one.
    auto* shown = PlainElement<SimpleTextPopup>("New", root->transform());
    auto* later = PlainElement<SimpleTextPopup>("Later", root->transform());
    Take();

    // The old element is destroyed at the end of the frame, after the new scene queued its own.
    manager->Dispose();
    // Order matters here: these are queued after Dispose but before the old element has really
    // gone, so its closing events arrive when the queue already belongs to the new scene.
    Enqueue(shown);
    Enqueue(later);
    Step();
    Step();

    // The late end of the old element must neither clear the current element nor count as the end
    // of New, which would bring up Later too early.
    EXPECT_EQ(manager->UiElementsQueueManager().CurrentlyShownElement.Get(), shown);
    EXPECT_THAT(Take(), ::testing::Not(::testing::Contains("Later.shown")));
    shown->Close();
    Step();
    EXPECT_THAT(Take(), ElementsAre("New.next", "New.closed", "Later.setup", "Later.shown"));
}

TEST_F(PopupQueueTest, ADestroyedQueuedElementIsAnErrorAndTheNextOneGoesOn) {
    tolvan::testing::LogCapture log;
    auto* window = PlainElement<NotificationPopup>("Window");
    auto* gone = PlainElement<NotificationPopup>("Gone");
    auto* later = PlainElement<NotificationPopup>("Later");
    window->Open();
    Enqueue(gone);
    Enqueue(later);
    // Destroys an element that is still in the queue. Its entry stays there and is found to be
    // null only when its turn comes.
    engine::Object::DestroyImmediate(gone->gameObject());
    // Drops "Window.shown" and whatever the destruction may have written.
    Take();

    window->Close();
    Step();

    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Dequeued a null (=destroyed?) element"));
    EXPECT_EQ(manager->UiElementsQueueManager().Count(), 0u);
    // A single frame covers both the failed dequeue and the opening of Later, so a destroyed
    // element costs no extra frame. There is no "Gone.setup" because the callback is not run for
    // it.
    EXPECT_THAT(Take(), ElementsAre("Window.next", "Window.closed", "Later.setup", "Later.shown"));
}

}  // namespace
}  // namespace tolvan
