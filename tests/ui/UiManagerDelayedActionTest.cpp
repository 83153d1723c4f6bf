// The window manager's frame- and time-delayed actions: when they run, in which order,
// what a scene change drops, and actions that add actions or destroy the manager.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "ui/TestUiElements.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture with a UI root and a UiManager that has no container for dynamic elements. Tests add
// actions that write their name into one list, advance frames with Step, and compare the names and
// their order through Take. Since all actions share the list, it also shows how the timed and the
// frame-counted ones interleave.
class UiManagerDelayedActionTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing::RegisterTestUiTypes();
        root = GameObject::CreateWithRectTransform("UI");
        manager = root->AddComponent<UiManager>();
    }

    // Builds an action that appends the given text when it runs. The text is captured by copy,
    // because the action runs long after this call has returned.
    std::function<void()> Note(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
    // Hands out the names collected since the last call and empties the list, so an action that
    // runs twice shows up in a later check.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(ran);
        return taken;
    }

    GameObject* root = nullptr;
    UiManager* manager = nullptr;
    std::vector<std::string> ran;
};

TEST_F(UiManagerDelayedActionTest, FrameActionsRunAfterTheirFramesAndSameFrameOnesInTheOrderAdded) {
    // Added in a different order than they fall due: 2, 1, 3 and 2 frames. The one without a
    // number waits a single frame.
    manager->AddFrameDelayedAction(Note("two-a"), 2);
    manager->AddFrameDelayedAction(Note("one"));
    manager->AddFrameDelayedAction(Note("three"), 3);
    manager->AddFrameDelayedAction(Note("two-b"), 2);

    Step();
    EXPECT_THAT(Take(), ElementsAre("one"));
    Step();
    // Two actions due in the same frame run in the order added, although two others were added
    // between them.
    EXPECT_THAT(Take(), ElementsAre("two-a", "two-b"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("three"));
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(manager->PendingFrameDelayedActions(), 0u);
}

TEST_F(UiManagerDelayedActionTest, TimeActionsRunByTimeAndEqualTimesInTheOrderAdded) {
    manager->AddTimeDelayedAction(Note("late"), 1.0f);
    manager->AddTimeDelayedAction(Note("early"), 0.25f);
    manager->AddTimeDelayedAction(Note("late-again"), 1.0f);
    manager->AddTimeDelayedAction(Note("middle"), 0.5f);
    manager->AddTimeDelayedAction(Note("late-third"), 1.0f);

    // The delays and steps are sums of powers of two and thus exact in floating point. Time stands
    // at 0.25, 0.375, 0.5, 0.75 and 1.25 after the five steps, so "early" and "middle" run exactly
    // at their due time.
    Step(0.25);
    EXPECT_THAT(Take(), ElementsAre("early"));
    Step(0.125);
    EXPECT_THAT(Take(), IsEmpty());
    Step(0.125);
    EXPECT_THAT(Take(), ElementsAre("middle"));
    Step(0.25);
    EXPECT_THAT(Take(), IsEmpty());
    // All three fall due in one frame and keep their order of addition.
    Step(0.5);
    EXPECT_THAT(Take(), ElementsAre("late", "late-again", "late-third"));
}

TEST_F(UiManagerDelayedActionTest, TimeActionsCountRealTimeNotScaledGameTime) {
    // With the scale at 0 the game time does not advance, yet the two steps of 0.25 still add up
    // to the delay of 0.5.
    engine::Time::SetTimeScale(0.0f);
    manager->AddTimeDelayedAction(Note("due"), 0.5f);
    Step(0.25);
    EXPECT_THAT(Take(), IsEmpty());
    Step(0.25);
    EXPECT_THAT(Take(), ElementsAre("due"));
    // Restores the static time scale for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UiManagerDelayedActionTest, DisposeDropsOnlyTheActionsMarkedForASceneChange) {
    // The last argument decides what a scene change does with the entry: true drops it, false
    // keeps it.
    manager->AddFrameDelayedAction(Note("frame-kept"), 1, false);
    manager->AddFrameDelayedAction(Note("frame-dropped"), 1, true);
    manager->AddTimeDelayedAction(Note("time-dropped"), 0.1f, true);
    manager->AddTimeDelayedAction(Note("time-kept"), 0.1f, false);

    manager->Dispose();
    Step(0.25);

    // The timed action comes first although it was added last, because the timed list is handled
    // before the frame list in each update.
    EXPECT_THAT(Take(), ElementsAre("time-kept", "frame-kept"));
}

TEST_F(UiManagerDelayedActionTest, AnEntryIsRemovedOnlyWhilePendingAndRemovingAgainDoesNothing) {
    const auto time = manager->AddTimeDelayedAction(Note("time"), 0.1f);
    const auto kept = manager->AddTimeDelayedAction(Note("time-kept"), 0.1f);
    const auto frame = manager->AddFrameDelayedAction(Note("frame"));
    // This local handle hides the fixture's list of the same name inside the test. Take still
    // reads the list.
    const auto ran = manager->AddFrameDelayedAction(Note("frame-kept"));
    // An empty function creates no entry, and the returned handle is null.
    EXPECT_EQ(manager->AddFrameDelayedAction(nullptr), nullptr) << "nothing to run, nothing listed";

    manager->RemoveTimeDelayedAction(time);
    // Removing the same entry twice, or passing a null handle as below, leaves the other entries
    // untouched.
    manager->RemoveTimeDelayedAction(time);
    manager->RemoveFrameDelayedAction(frame);
    manager->RemoveFrameDelayedAction(nullptr);
    Step(0.25);
    EXPECT_THAT(Take(), ElementsAre("time-kept", "frame-kept"));

    const auto later = manager->AddFrameDelayedAction(Note("later"), 2);
    // Both handles belong to actions that have already run. Removing them must not hit "later",
    // the one entry still pending.
    manager->RemoveFrameDelayedAction(ran);
    manager->RemoveTimeDelayedAction(kept);
    EXPECT_EQ(manager->PendingFrameDelayedActions(), 1u) << "what already ran is no longer listed";
    Step();
    Step();
    EXPECT_THAT(Take(), ElementsAre("later"));
}

TEST_F(UiManagerDelayedActionTest, ARunningActionMayCancelAnotherDueInTheSamePass) {
    // Declared ahead of the first action, which captures it by reference: the handle is filled
    // only when the second action is added below, but before Step runs the first one.
    std::shared_ptr<FrameDelayedAction> second;
    manager->AddFrameDelayedAction([&] {
        ran.push_back("first");
        manager->RemoveFrameDelayedAction(second);
    });
    second = manager->AddFrameDelayedAction(Note("second"));
    manager->AddFrameDelayedAction(Note("third"));
    Step();
    // The cancelled entry was already due when the pass began, so an entry has to be checked again
    // right before it runs.
    EXPECT_THAT(Take(), ElementsAre("first", "third"));
}

TEST_F(UiManagerDelayedActionTest, CleaningDropsOnlyTheMarkedEntriesOutsideASceneChangeToo) {
    manager->AddFrameDelayedAction(Note("frame-kept"), 1, false);
    manager->AddFrameDelayedAction(Note("frame-dropped"), 1, true);
    // Without the cleaning, all three actions would fall due in the single step below, so the two
    // missing names are down to CleanDelayedActions alone.
    manager->AddTimeDelayedAction(Note("time-dropped"), 0.0f, true);
    manager->CleanDelayedActions();
    Step();
    EXPECT_THAT(Take(), ElementsAre("frame-kept"));
}

TEST_F(UiManagerDelayedActionTest, DisposeEmptiesTheContainerOfDynamicElements) {
    GameObject* container = GameObject::CreateWithRectTransform("Dynamic", root->transform());
    manager->dynamicElements = container;
    // A handle turns false once its object is destroyed, which a raw pointer could not show. This
    // object is put into the container directly, not through the manager.
    const engine::Handle<GameObject> fixed(GameObject::CreateWithRectTransform("Fixed", container->transform()));
    const nlohmann::json node = {{"name", "Window"}, {"components", {{{"$type", "Test.WindowUi"}}}}};
    const engine::Handle<GameObject> created(manager->CreateChild(engine::Template(node)));
    // The same template with an explicit parent lands outside the container.
    const engine::Handle<GameObject> elsewhere(manager->CreateChild(engine::Template(node), root->transform()));
    ASSERT_TRUE(created);
    ASSERT_TRUE(elsewhere);

    manager->Dispose();
    // The frame lets destruction that was only requested take effect before the handles are
    // checked.
    Step();

    // Everything in the container goes, what was put elsewhere stays with its parent.
    EXPECT_FALSE(created);
    EXPECT_FALSE(fixed);
    EXPECT_TRUE(elsewhere);
    EXPECT_TRUE(engine::Handle<UiManager>(manager));
}

TEST_F(UiManagerDelayedActionTest, AnActionAddedByARunningActionJoinsThePassOnlyWhenItIsDue) {
    manager->AddTimeDelayedAction(
        [this] {
            ran.push_back("timed");
            // A delay of 0 is due at once, so this joins the running pass, behind the sibling that
            // was already listed.
            manager->AddTimeDelayedAction(Note("timed-now"), 0.0f);
            // Added at 0.125 with a delay of 0.25, so it is due at 0.375, which is the third step.
            manager->AddTimeDelayedAction(Note("timed-later"), 0.25f);
            // Zero frames means the frame pass of this same update, which comes after the timed
            // pass. One frame, as in the line below, means the next update.
            manager->AddFrameDelayedAction(Note("frame-now"), 0);
            manager->AddFrameDelayedAction(Note("frame-next"), 1);
        },
        0.0f);
    manager->AddTimeDelayedAction(Note("sibling"), 0.0f);

    // Time-delayed actions are looked at before the frame-delayed ones of the same update.
    Step(0.125);
    EXPECT_THAT(Take(), ElementsAre("timed", "sibling", "timed-now", "frame-now"));
    Step(0.125);
    EXPECT_THAT(Take(), ElementsAre("frame-next"));
    Step(0.125);
    EXPECT_THAT(Take(), ElementsAre("timed-later"));
}

TEST_F(UiManagerDelayedActionTest, AFrameActionAddedDuringAFrameNeverRunsInThatFrame) {
    manager->AddFrameDelayedAction([this] {
        ran.push_back("first");
        // Added from within the frame pass itself. The current frame must not count towards its
        // delay of 1, or it would run right away.
        manager->AddFrameDelayedAction(Note("second"), 1);
    });

    Step();
    EXPECT_THAT(Take(), ElementsAre("first"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("second"));
}

TEST_F(UiManagerDelayedActionTest, AnActionThatDisposesDoesNotSkipOrRepeatOthers) {
    // The disposer is marked to be dropped as well, so Dispose removes the very entry whose
    // function is running.
    manager->AddFrameDelayedAction(
        [this] {
            ran.push_back("disposer");
            manager->Dispose();
        },
        1, true);
    manager->AddFrameDelayedAction(Note("kept"), 1, false);
    manager->AddFrameDelayedAction(Note("dropped"), 1, true);

    Step();
    Step();

    // "kept" still runs after the list changed under the pass, "dropped" does not, and the second
    // step repeats nothing.
    EXPECT_THAT(Take(), ElementsAre("disposer", "kept"));
}

TEST_F(UiManagerDelayedActionTest, AnActionThatDestroysTheManagerEndsThePass) {
    manager->AddTimeDelayedAction(
        [this] {
            ran.push_back("destroyer");
            // The manager is gone when this call returns, in the middle of its own pass, so the
            // pass must not touch its lists afterwards. The lambda itself relies only on the
            // fixture, which lives on.
            engine::Object::DestroyImmediate(root);
        },
        0.0f);
    manager->AddTimeDelayedAction(Note("timed-after"), 0.0f);
    manager->AddFrameDelayedAction(Note("frame"));

    Step();
    Step();

    // Neither the timed action listed next nor the frame pass of the same update is reached.
    EXPECT_THAT(Take(), ElementsAre("destroyer"));
    EXPECT_FALSE(Game::UI());
}

TEST_F(UiManagerDelayedActionTest, AnActionThatRequestsTheManagersDestructionLetsTheFrameFinish) {
    manager->AddFrameDelayedAction([this] {
        ran.push_back("destroyer");
        // Unlike DestroyImmediate, Destroy only marks the object and it lives until the end of the
        // frame. "same-frame" therefore still runs, while "next-frame" would need a manager in the
        // second frame.
        engine::Object::Destroy(root);
    });
    manager->AddFrameDelayedAction(Note("same-frame"));
    manager->AddFrameDelayedAction(Note("next-frame"), 2);

    Step();
    Step();

    EXPECT_THAT(Take(), ElementsAre("destroyer", "same-frame"));
}

TEST_F(UiManagerDelayedActionTest, WithoutAContainerDisposeDestroysOnlyWhatTheManagerCreated) {
    // With no container set, created elements go directly under the UI root, next to objects such
    // as this one. Dispose has to tell them apart by who created them, not by their parent.
    const engine::Handle<GameObject> sceneUi(GameObject::CreateWithRectTransform("SceneUi", root->transform()));
    const nlohmann::json node = {{"name", "Window"}, {"components", {{{"$type", "Test.WindowUi"}}}}};
    const engine::Handle<GameObject> created(manager->CreateChild(engine::Template(node)));
    ASSERT_TRUE(created);

    manager->Dispose();
    Step();

    EXPECT_FALSE(created);
    EXPECT_TRUE(sceneUi);
}

TEST_F(UiManagerDelayedActionTest, ACopiedManagerStartsWithoutTheOriginalsActions) {
    manager->AddFrameDelayedAction(Note("original"));
    // The copy includes the manager component, made while the original has one action pending.
    GameObject* copy = engine::Object::Instantiate(root);
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(copy->GetComponent<UiManager>()->PendingFrameDelayedActions(), 0u);
    Step();
    // The action runs once. Had the copy taken it over, the name would appear twice.
    EXPECT_THAT(Take(), ElementsAre("original"));
}

}  // namespace
}  // namespace tolvan
