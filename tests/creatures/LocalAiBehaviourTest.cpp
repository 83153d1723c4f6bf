// The local AI framework: how actions are started, queued, finished and cancelled over the
// frames, and when a behaviour resets itself to its default state.

#include "creatures/LocalAiBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "creatures/SwitchStateAction.h"
#include "engine/EngineTestSupport.h"
#include "support/LogCapture.h"

namespace tolvan {

// Resting is the default state and is exempt from the time-out; Working is the state that can
// expire.
enum class TestAiState { Resting = 0, Working = 1 };

// These names turn up in the time-out warning that the last test compares word for word.
constexpr std::string_view LocalAiStateName(TestAiState state) {
    return state == TestAiState::Resting ? "Resting" : "Working";
}

namespace {

// One log for all actions, so the order of calls between different actions can be compared. It
// outlives a single test, hence the clearing in both SetUp and TearDown.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Writes each call to the shared log. Nothing in here marks the action as done, so it stays
// current until a test calls SetDone or the behaviour cancels it.
class RecordingAction : public LocalAiAction {
public:
    explicit RecordingAction(std::string name) : name(std::move(name)) {}
    void RunAction() override { Events().push_back(name + ".Run"); }
    void Tick() override { Events().push_back(name + ".Tick"); }
    void OnExit() override { Events().push_back(name + ".Exit"); }
    void Cancel() override {
        // Logged before the base class runs, so the entry comes ahead of anything the base call
        // may cause.
        Events().push_back(name + ".Cancel");
        LocalAiAction::Cancel();
    }
    std::string name;
};

class TestBehaviour : public LocalAiBehaviour<TestAiState> {
public:
    TestAiState GetDefaultState() const override { return TestAiState::Resting; }
    bool IsAtDefaultState() const override { return state == TestAiState::Resting; }
    // Notes the state at the moment of the decision, which lets a test see whether a switch took
    // effect before or after it in the same frame.
    void DoAction() override { decidedIn.push_back(state); }
    std::vector<TestAiState> decidedIn;
};

class LocalAiBehaviourTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Events().clear();
        behaviour = engine::GameObject::Create("Critter")->AddComponent<TestBehaviour>();
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(behaviour->gameObject());
        Events().clear();
        EngineTest::TearDown();
    }
    static std::shared_ptr<RecordingAction> Action(const std::string& name) {
        return std::make_shared<RecordingAction>(name);
    }
    TestBehaviour* behaviour = nullptr;
};

// An idle behaviour runs the first action inside QueueAction itself, without waiting for a frame.
// The second one only waits, so the count of queued actions is 1 and leaves out the running one.
TEST_F(LocalAiBehaviourTest, QueueingOnAnIdleBehaviourStartsAtOnceAndTheNextWaits) {
    auto first = Action("a");
    behaviour->QueueAction(first);
    EXPECT_EQ(Events(), std::vector<std::string>{"a.Run"});
    behaviour->QueueAction(Action("b"));
    EXPECT_EQ(behaviour->CurrentAction(), first);
    EXPECT_EQ(behaviour->QueuedActionCount(), 1u);

    // Being done has no effect until the next frame. That frame still ticks a once, then exits it
    // and runs b, but does not tick b yet.
    first->SetDone();
    Events().clear();
    Step();
    // Step 1 ticks the finished action, step 3 exits it and starts the next.
    EXPECT_EQ(Events(), (std::vector<std::string>{"a.Tick", "a.Exit", "b.Run"}));
}

TEST_F(LocalAiBehaviourTest, TheSixtyFifthWaitingActionWarnsAndStaysQueued) {
    testing::LogCapture log;
    // Takes the running place, so that the actions queued after it all have to wait.
    behaviour->QueueAction(Action("running"));
    // 64 waiting actions are still accepted without a warning. The 65th warns but is not dropped,
    // as the final count shows.
    for (int i = 0; i < 64; ++i) behaviour->QueueAction(Action("w"));
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "Too many queued actions"));
    behaviour->QueueAction(Action("w65"));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "Too many queued actions in behaviour {}, this should not happen"));
    EXPECT_EQ(behaviour->QueuedActionCount(), 65u);
}

// Each action gets its Cancel before its Exit, and one action is finished off completely before
// the next is touched. Actions q1 to q4 never ran, yet they are exited as well.
TEST_F(LocalAiBehaviourTest, ClearAllActionsCancelsCurrentFirstThenTheQueueInOrder) {
    behaviour->QueueAction(Action("c"));
    for (const char* name : {"q1", "q2", "q3", "q4"}) behaviour->QueueAction(Action(name));
    Events().clear();
    behaviour->ClearAllActions();
    EXPECT_EQ(Events(), (std::vector<std::string>{"c.Cancel", "c.Exit", "q1.Cancel", "q1.Exit", "q2.Cancel", "q2.Exit",
                                                  "q3.Cancel", "q3.Exit", "q4.Cancel", "q4.Exit"}));
    EXPECT_EQ(behaviour->CurrentAction(), nullptr);
    EXPECT_EQ(behaviour->QueuedActionCount(), 0u);

    // With nothing current or queued a second call must not reach the old actions again.
    Events().clear();
    behaviour->ClearAllActions();
    EXPECT_TRUE(Events().empty());
}

// The switch waits in the queue like any other action, so the state stays Working as long as the
// action ahead of it is unfinished.
TEST_F(LocalAiBehaviourTest, ASwitchBehindAnActionChangesTheStateInTheTickThatFindsItFinished) {
    auto work = Action("work");
    behaviour->SetState(TestAiState::Working);
    behaviour->QueueAction(work);
    behaviour->QueueAction(std::make_shared<SwitchStateAction<TestAiState>>(TestAiState::Resting, *behaviour));
    Step();
    EXPECT_EQ(behaviour->GetState(), TestAiState::Working);
    work->SetDone();
    // Drops the decisions of the earlier frame. The single Resting left after the next frame shows
    // that the switch came before that frame's decision.
    behaviour->decidedIn.clear();
    Step();
    EXPECT_EQ(behaviour->GetState(), TestAiState::Resting);
    EXPECT_EQ(behaviour->decidedIn, std::vector<TestAiState>{TestAiState::Resting});
}

// With no successor the finished action remains current, so it is ticked and exited again in each
// frame. An OnExit must therefore bear being called repeatedly.
TEST_F(LocalAiBehaviourTest, AFinishedActionWithNothingQueuedIsExitedOnEveryTick) {
    auto done = Action("d");
    behaviour->QueueAction(done);
    done->SetDone();
    Events().clear();
    player->RunFrames(3, 0.1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"d.Tick", "d.Exit", "d.Tick", "d.Exit", "d.Tick", "d.Exit"}));
}

// First 46000 seconds pass at the default state without a reset. Working then survives 44000
// seconds and is reset by 45100, so the limit lies between the two. Time spent in the default
// state does not count towards it, or the second stretch would already have expired.
TEST_F(LocalAiBehaviourTest, OnlyAStateOtherThanTheDefaultTimesOut) {
    testing::LogCapture log;
    behaviour->QueueAction(Action("long"));
    // The time-out counts seconds: far beyond it at the default state nothing happens.
    player->RunFor(46000.0, 100.0);
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "State timeout"));
    EXPECT_NE(behaviour->CurrentAction(), nullptr);

    behaviour->SetState(TestAiState::Working);
    player->RunFor(44000.0, 100.0);
    EXPECT_EQ(behaviour->GetState(), TestAiState::Working);
    player->RunFor(1100.0, 100.0);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "State timeout in state Working cancelling all open actions and set to default state  "
                             "Resting"));
    EXPECT_EQ(behaviour->GetState(), TestAiState::Resting);
    // The reset also cancels the action that was started back in the default state.
    EXPECT_EQ(behaviour->CurrentAction(), nullptr);
}

}  // namespace
}  // namespace tolvan
