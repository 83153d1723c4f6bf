// Tutorial steps that wait: each holds the tutorial, most with every interaction locked,
// until time has passed, crops have grown, an object or a window is there, the player talked
// to an NPC or is in the right scene group; what was locked for the wait is released when it
// ends and always when the tutorial ends.

#include <gtest/gtest.h>

#include "core/events/EventBus.h"
#include "support/LogCapture.h"
#include "tutorial/TutorialElementTest.h"
#include "tutorial/elements/DelayAddonElement.h"
#include "tutorial/elements/WaitForCropAddonElement.h"
#include "tutorial/elements/WaitForNpcInteractedAddonElement.h"
#include "tutorial/elements/WaitForSceneGroupAddonElement.h"
#include "ui/kernel/LockManager.h"
#include "world/views/ObjView.h"

namespace tolvan {
namespace {

// Starts a waiting step, often followed by a second one, so that Current() tells whether the wait
// has let go, and reads the locks from the shared LockManager around it. Start already runs the
// first activation, so a wait with nothing to wait for is over before any Step. After that, time
// passes through Step, by frames or by given seconds, and game events are posted on the bus. End
// can break a tutorial off in the middle of a wait, which must then give back its own locks and
// leave those of others alone.
class TutorialWaitElementsTest : public testing::TutorialElementTest {
protected:
    LockManager& Locks() const { return Game::LockManager(); }
};

TEST_F(TutorialWaitElementsTest, StepsWithNothingToWaitForAreDoneWithinTheirActivationAndUnlock) {
    struct Case {
        const char* record;
    };
    // Each record names a condition that holds from the outset, such as a delay of zero or an id
    // of -1. A second step is appended to each, and since no Step is called, index 1 proves that
    // the wait ended inside Start.
    for (const Case& c : {Case{R"({"$type": "Tolvan.DelayAddonElement", "delaySeconds": 0, "delayFrames": 0})"},
                          Case{R"({"$type": "Tolvan.WaitForCropAddonElement", "cropCycleDescId": 4001})"},
                          Case{R"({"$type": "Tolvan.WaitForObjectAddonElement", "objectDescId": -1})"},
                          Case{R"({"$type": "Tolvan.WaitForUiOpenAddonElement", "LockAllWhileWaiting": true})"},
                          Case{R"({"$type": "Tolvan.WaitForUiClosedAddonElement", "LockAllWhileWaiting": true})"},
                          Case{R"({"$type": "Tolvan.WaitForSceneGroupAddonElement", "sceneGroupDescId": -1})"}}) {
        SCOPED_TRACE(c.record);
        Start(std::string(c.record) + R"(, {"$type": "Tolvan.FocusSpecificQuestAddonElement"})", Quest(71001));
        EXPECT_EQ(Current(), 1) << "the next step started in the same pass";
        EXPECT_FALSE(Locks().LockAll);
        End();
    }
}

TEST_F(TutorialWaitElementsTest, ADelayOfThreeFramesHoldsEverythingLockedForThreeFrames) {
    Start(R"({"$type": "Tolvan.DelayAddonElement", "delayFrames": 3}, {"$type": "Tolvan.LockCameraAddonElement"})",
          Quest(71001));
    // The lock has to last through frames 1 and 2. The third Step completes the delay, and within
    // that same frame the next step starts and the lock is released.
    for (int frame = 1; frame <= 2; ++frame) {
        Step();
        EXPECT_EQ(Current(), 0) << "frame " << frame;
        EXPECT_TRUE(Locks().LockAll);
    }
    Step();
    EXPECT_EQ(Current(), 1);
    EXPECT_FALSE(Locks().LockAll);
}

TEST_F(TutorialWaitElementsTest, ARewoundDelayDoesNotFinishFromItsOldWait) {
    Start(R"({"$type": "Tolvan.DelayAddonElement", "delaySeconds": 1.0}, {"$type": "Tolvan.LockCameraAddonElement"})",
          Quest(71001));
    auto* delay = Element<DelayAddonElement>(0);
    Step(0.5);
    // Half a second of the wait has passed here, and 1.2 seconds follow. Both the old wait, at 1.7
    // in all, and one begun anew at the reset would be over by then, so an unfinished step shows
    // that Reset stops the wait without starting another.
    delay->Reset();
    Step(0.6);
    Step(0.6);
    EXPECT_FALSE(delay->IsFinished()) << "the wait was stopped by the reset";
    EXPECT_EQ(Current(), 0) << "held at the rewound delay";
}

TEST_F(TutorialWaitElementsTest, AFinishedCropWaitNoLongerUnlocksOrAdvancesOnPlotUpdates) {
    Start(
        R"({"$type": "Tolvan.WaitForCropAddonElement", "cropCycleDescId": 4001}, {"$type": "Tolvan.LockAllAddonElement"})",
        Quest(71001));
    EXPECT_EQ(Current(), 1);
    EXPECT_TRUE(Locks().LockAll) << "the lock of the step after it";
    // The wait is over and the lock now belongs to the second step. If the finished wait still
    // listened for plot updates, this event would make it release a lock that is not its own.
    Game::EventBus().Post<TolvanEvent::PlotUpdatedServerside>(7);
    EXPECT_TRUE(Locks().LockAll);
}

TEST_F(TutorialWaitElementsTest, AnNpcWaitAllowsOnlyThatNpcAndReleasesItWhenTheTutorialEnds) {
    // Entry 900 stands for a lock set by someone else. The wait must append its own id to the list
    // and later remove just that id, neither replacing nor clearing the list.
    Locks().WorldLockToDescId = {900};
    Start(R"({"$type": "Tolvan.WaitForNpcInteractedAddonElement", "npcDescId": 3005})", Quest(71001));
    EXPECT_EQ(Locks().WorldLockToDescId, (std::vector<int32_t>{900, 3005}));
    testing::LogCapture log;
    // An interaction can be posted without a view. The variable gives the null its pointer type
    // for the event; the step logs the interaction but must not take it for the awaited NPC.
    const ObjView* none = nullptr;
    Game::EventBus().Post<TolvanEvent::InteractWithNpc>(none);
    EXPECT_TRUE(log.AnyContains("WaitForNpcInteractedAddonElement OnNpcInteracted(): Interaction "));
    EXPECT_FALSE(Element<WaitForNpcInteractedAddonElement>(0)->IsFinished());
    End();
    EXPECT_EQ(Locks().WorldLockToDescId, (std::vector<int32_t>{900})) << "only its own entry goes";
}

TEST_F(TutorialWaitElementsTest, ASceneGroupWaitInAnotherSceneGroupNeverFinishesThere) {
    Start(R"({"$type": "Tolvan.WaitForSceneGroupAddonElement", "sceneGroupDescId": 210001})", Quest(71001));
    Step();
    Step();
    EXPECT_FALSE(Element<WaitForSceneGroupAddonElement>(0)->IsFinished()) << "no scene here";
}

// Neither wait can finish here: no time passes for the five-second delay, and nothing spawns the
// awaited object. The lock can therefore go only through End, not through the step finishing.
TEST_F(TutorialWaitElementsTest, TheLocksOfWaitsAreReleasedWhenTheTutorialEndsDuringTheWait) {
    for (const char* record : {R"({"$type": "Tolvan.DelayAddonElement", "delaySeconds": 5})",
                               R"({"$type": "Tolvan.WaitForObjectAddonElement", "objectDescId": 123456})"}) {
        SCOPED_TRACE(record);
        Start(record, Quest(71001));
        EXPECT_TRUE(Locks().LockAll);
        End();
        EXPECT_FALSE(Locks().LockAll);
    }
}

}  // namespace
}  // namespace tolvan
