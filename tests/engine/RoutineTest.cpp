// Routines and frame time on the manual clock.

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/time/Routine.h"
#include "support/LogCapture.h"

namespace tolvan::engine::testing {
namespace {

using ::testing::ElementsAre;

// Starts coroutines on a plain component and steps the player's clock by hand, checking in which
// frame and in what order they resume, stop and are destroyed. The coroutine helpers report
// through references to the test's own locals (a flag, a counter or a log), so those locals must
// live as long as a routine may still use them. A started routine runs at once up to its first
// wait; from there the test moves it on with Step or RunFrames. The last two tests use the same
// player to check the callbacks of the frame phases.
class Host : public Component {};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Create("Host");
        host = object->AddComponent<Host>();
    }

    // Frames until the flag is set (at most 1000).
    int FramesUntil(const bool& flag, double dt) {
        int frames = 0;
        // The flag is read again on each pass because a routine sets it from inside Step. The cap
        // turns a routine that never wakes into a wrong count instead of an endless loop.
        while (!flag && frames < 1000) {
            Step(dt);
            ++frames;
        }
        return frames;
    }

    GameObject* object = nullptr;
    Host* host = nullptr;
};

// The routine keeps a reference to the caller's flag across its wait, so the flag must outlive it;
// the other parameters are copied into the coroutine's frame.
Routine SetAfter(bool& done, float seconds, bool realtime) {
    if (realtime) {
        co_await WaitForSecondsRealtime{seconds};
    } else {
        co_await WaitForSeconds{seconds};
    }
    done = true;
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    struct Case {
        const char* name;
        float timeScale;
        bool realtime;
        // At half speed a 0.1 s frame adds 0.05 s of game time, so 1 s takes 20 frames; at double
        // speed it adds 0.2 s and takes 5. Real time adds 0.1 s at either speed, hence 10.
        int frames;  // frames of 0.1 s for a 1 s wait
    };
    const std::vector<Case> cases = {
        {"game time", 1.0f, false, 10},
        {"game time at half speed", 0.5f, false, 20},
        {"game time at double speed", 2.0f, false, 5},
        {"real time at half speed", 0.5f, true, 10},
        {"real time at double speed", 2.0f, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        bool done = false;
        host->StartCoroutine(SetAfter(done, 1.0f, c.realtime));
        const int frames = FramesUntil(done, 0.1);
        // Sums of 0.1 may end a hair below a whole second, so one frame of slack.
        EXPECT_GE(frames, c.frames);
        EXPECT_LE(frames, c.frames + 1);
    }
}

// The wait has to count the capped delta, not the length of the frame: uncapped, the first frame
// of 1 s would already end it.
TEST_F(RoutineTest, GameTimeWaitIsCappedByTheMaximumDeltaTime) {
    Time::SetMaximumDeltaTime(0.2f);
    bool done = false;
    host->StartCoroutine(SetAfter(done, 1.0f, false));
    // Frames of one whole second advance game time by 0.2 s only.
    EXPECT_EQ(FramesUntil(done, 1.0), 5);
}

TEST_F(RoutineTest, FrameTimeIsCappedAndScaled) {
    struct Case {
        double dt;
        float maxDelta;
        float scale;
        // The smaller of dt and maxDelta, times scale: for {1.0, 0.2, 0.5} that is 0.2 * 0.5 =
        // 0.1. A scale of 0 stops game time while real time goes on.
        float expectedDelta;
    };
    const std::vector<Case> cases = {
        {0.1, 0.333f, 1.0f, 0.1f}, {1.0, 0.333f, 1.0f, 0.333f}, {1.0, 0.2f, 1.0f, 0.2f},
        {1.0, 0.2f, 0.5f, 0.1f},   {0.05, 0.2f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Time::SetMaximumDeltaTime(c.maxDelta);
        Time::SetTimeScale(c.scale);
        // The clock runs on from case to case, so the totals are compared as differences from the
        // values before the step.
        const int frame = Time::frameCount();
        const float real = Time::realtimeSinceStartup();
        const float game = Time::time();
        Step(c.dt);
        EXPECT_EQ(Time::frameCount(), frame + 1);
        EXPECT_NEAR(Time::deltaTime(), c.expectedDelta, 1e-6f);
        // Neither the cap nor the scale touches the unscaled delta and the real time: a frame of 1
        // s counts as 1 s in both.
        EXPECT_NEAR(Time::unscaledDeltaTime(), c.dt, 1e-6f);
        EXPECT_NEAR(Time::realtimeSinceStartup() - real, c.dt, 1e-5f);
        EXPECT_NEAR(Time::time() - game, c.expectedDelta, 1e-5f);
    }
}

// Passes through four kinds of wait in turn and logs the frame in which each one ended, so a wait
// that costs a frame too many or too few shows in the numbers.
Routine Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await NextFrame{};
    log.push_back("frame " + std::to_string(Time::frameCount()));
    co_await WaitForEndOfFrame{};
    log.push_back("end of frame " + std::to_string(Time::frameCount()));
    co_await WaitUntil{[] { return Time::frameCount() >= 4; }};
    log.push_back("until " + std::to_string(Time::frameCount()));
    co_await WaitWhile{[] { return Time::frameCount() < 6; }};
    log.push_back("while " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerStep) {
    std::vector<std::string> log;
    RoutineHandle handle = host->StartCoroutine(Steps(log));
    EXPECT_THAT(log, ElementsAre("start"));
    EXPECT_TRUE(handle.IsRunning());
    // Frame 1 ends both the NextFrame wait and, later in the same frame, the end-of-frame wait.
    // WaitUntil is then false in frames 2 and 3 and true in 4; WaitWhile holds through 5 and lets
    // go in 6.
    player->RunFrames(6);
    EXPECT_THAT(log, ElementsAre("start", "frame 1", "end of frame 1", "until 4", "while 6"));
    EXPECT_FALSE(handle.IsRunning());
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await NextFrame{};
    co_await NextFrame{};
    log.push_back("child end " + std::to_string(Time::frameCount()));
}

// The co_return makes this a coroutine although it never waits, so awaiting it costs the parent no
// frame.
Routine Instant(std::vector<std::string>& log) {
    log.push_back("instant");
    co_return;
}

Routine Parent(std::vector<std::string>& log) {
    co_await Instant(log);
    log.push_back("after instant");
    co_await Child(log);
    log.push_back("parent resumed " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    std::vector<std::string> log;
    host->StartCoroutine(Parent(log));
    EXPECT_THAT(log, ElementsAre("instant", "after instant", "child start"));
    // The child waits for two frames and ends in frame 2, and the parent resumes within that same
    // frame. The third frame shows that nothing more is logged.
    player->RunFrames(3);
    EXPECT_THAT(log, ElementsAre("instant", "after instant", "child start", "child end 2", "parent resumed 2"));
}

// Never ends by itself, so a counter that stands still means the routine was stopped. It counts
// after the wait: the tick stays 0 until the first frame.
Routine Forever(int& ticks) {
    for (;;) {
        co_await NextFrame{};
        ++ticks;
    }
}

TEST_F(RoutineTest, StoppingByHandleHostDeactivationAndDestructionButNotDisabling) {
    int a = 0, b = 0;
    RoutineHandle first = host->StartCoroutine(Forever(a));
    host->StartCoroutine(Forever(b));
    Step();
    EXPECT_EQ(a, 1);
    first.Stop();
    EXPECT_FALSE(first.IsRunning());
    host->SetEnabled(false);
    Step();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2) << "disabling the component does not stop its routines";
    // The object is active again before the next step, so an unchanged b means that the routine
    // was ended by the deactivation, not just paused during it.
    object->SetActive(false);
    object->SetActive(true);
    Step();
    EXPECT_EQ(b, 2) << "deactivating the host stopped them";

    host->SetEnabled(true);
    int c = 0;
    RoutineHandle third = host->StartCoroutine(Forever(c));
    Object::Destroy(host);
    Step();
    EXPECT_FALSE(third.IsRunning());
    // The count is taken after the frame that destroys the host, so the test leaves open whether
    // the routine still ticked in that frame and only requires that it does not tick later.
    const int after = c;
    Step();
    EXPECT_EQ(c, after);
}

// Logs before it waits, so starting it already adds an entry; the tests clear the log before they
// look at the order within a frame.
Routine Logged(std::vector<std::string>& log, int id) {
    for (;;) {
        log.push_back(std::to_string(id));
        co_await NextFrame{};
    }
}

// Slots of ended routines are reused lowest first; the routines that take them keep start
// order, and the handles of the ended ones stay stopped.
TEST_F(RoutineTest, RoutinesInReusedSlotsResumeInStartOrderAndOldHandlesStayStopped) {
    std::vector<int> ticks(12, 0);
    std::vector<RoutineHandle> first;
    for (std::size_t i = 0; i < 6; ++i) first.push_back(host->StartCoroutine(Forever(ticks[i])));
    // Stopped in mixed order, so that the order in which slots came free differs from their
    // position. Routines 2 and 3 keep running; six new ones then need more than the four free
    // slots.
    for (std::size_t i : {4u, 1u, 5u, 0u}) first[i].Stop();
    std::vector<std::string> log;
    std::vector<RoutineHandle> second;
    for (int id = 0; id < 6; ++id) second.push_back(host->StartCoroutine(Logged(log, id)));
    log.clear();
    Step();
    EXPECT_THAT(log, ElementsAre("0", "1", "2", "3", "4", "5"));
    for (std::size_t i : {4u, 1u, 5u, 0u}) {
        EXPECT_FALSE(first[i].IsRunning());
        EXPECT_EQ(ticks[i], 0);
        // If this reached the routine now in the slot, the handles in second and the log of the
        // next step would show one missing.
        first[i].Stop();  // stopping a stale handle touches nothing
    }
    EXPECT_TRUE(first[2].IsRunning());
    for (const RoutineHandle& handle : second) EXPECT_TRUE(handle.IsRunning());
    log.clear();
    Step();
    EXPECT_THAT(log, ElementsAre("0", "1", "2", "3", "4", "5"));
    EXPECT_EQ(ticks[2], 2);
}

TEST_F(RoutineTest, StopAllAndStartingOnAnInactiveHost) {
    int a = 0, b = 0;
    host->StartCoroutine(Forever(a));
    host->StartCoroutine(Forever(b));
    host->StopAllCoroutines();
    Step();
    // Both routines were stopped while still at their first wait, so neither counter ever moved.
    EXPECT_EQ(a + b, 0);

    ::tolvan::testing::LogCapture log;
    object->SetActive(false);
    // A refused start throws nothing: it gives back a handle that is not running and leaves an
    // error in the log.
    RoutineHandle refused = host->StartCoroutine(Forever(a));
    EXPECT_FALSE(refused.IsRunning());
    EXPECT_TRUE(log.Contains(LogType::Error, "inactive"));
}

// Logs its name when the routine holding it is destroyed; may start another routine then.
struct Farewell {
    std::vector<std::string>& log;
    std::string name;
    std::function<void()> then;
    ~Farewell() {
        log.push_back(name);
        // Calling an empty std::function throws, and an exception leaving a destructor ends the
        // program, so routines without a follow-up need this test.
        if (then) then();
    }
};

// The name and the callback are taken by value: the coroutine outlives the call, and references to
// the caller's temporaries would dangle after the first wait.
Routine Holds(std::vector<std::string>& log, std::string name, std::function<void()> then = {}) {
    // Built in place, because a copy of a Farewell would log the name once more when it is
    // destroyed.
    Farewell farewell{log, std::move(name), std::move(then)};
    for (;;) co_await NextFrame{};
}

Routine HoldsNested(std::vector<std::string>& log, std::string name) {
    Farewell farewell{log, name, {}};
    // The nested routine never ends, so the parent stays suspended here until it is stopped. The
    // test expects the parent's farewell before the nested one's.
    co_await Holds(log, name + " nested");
}

Routine StopsItsHost(Component& self, std::vector<std::string>& log) {
    Farewell farewell{log, "stopper", {}};
    co_await NextFrame{};
    // This stops the running routine too, but it goes on to its next wait and is destroyed there:
    // "stopper goes on" is logged, "stopper resumed" never is.
    self.StopAllCoroutines();
    log.push_back("stopper goes on");
    co_await NextFrame{};
    log.push_back("stopper resumed");
}

// Stopping a host stops its own routines in start order (a nested one with its parent, one
// started while stopping too) and leaves every other host's routines running.
TEST_F(RoutineTest, StoppingAHostStopsOnlyItsRoutinesInStartOrder) {
    Host* other = GameObject::Create("Other")->AddComponent<Host>();
    std::vector<std::string> log;
    int otherTicks = 0;
    // The callback runs while the host is being stopped and starts another routine on it. That one
    // must be stopped by the same call, after those that were there before.
    host->StartCoroutine(Holds(log, "first", [&] { host->StartCoroutine(Holds(log, "started while stopping")); }));
    other->StartCoroutine(Forever(otherTicks));
    host->StartCoroutine(HoldsNested(log, "second"));
    other->StartCoroutine(Forever(otherTicks));
    host->StartCoroutine(Holds(log, "third"));
    host->StopAllCoroutines();
    EXPECT_THAT(log, ElementsAre("first", "second", "second nested", "third", "started while stopping"));
    Step();
    EXPECT_EQ(otherTicks, 2);

    log.clear();
    host->StartCoroutine(StopsItsHost(*host, log));
    host->StartCoroutine(Holds(log, "after stopper"));
    Step();
    EXPECT_THAT(log, ElementsAre("after stopper", "stopper goes on", "stopper"));
    Step();
    EXPECT_THAT(log, ElementsAre("after stopper", "stopper goes on", "stopper"));
    // Two routines on the other host, three steps so far: 2 * 3 = 6. Neither stop of the first
    // host cost them a tick.
    EXPECT_EQ(otherTicks, 6);
    other->StopAllCoroutines();
    Step();
    EXPECT_EQ(otherTicks, 6);
}

// The handle comes by reference because it is assigned only when StartCoroutine returns. The first
// wait makes sure that this has happened before Stop is called on it.
Routine StopsItself(RoutineHandle& self, int& ticks) {
    co_await NextFrame{};
    ++ticks;
    self.Stop();
    ++ticks;  // runs on until the next wait
    co_await NextFrame{};
    ++ticks;
}

// Throws only after a wait, so the exception arises while a frame resumes the routine and not
// inside StartCoroutine.
Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, SelfStopAndExceptions) {
    RoutineHandle self;
    int ticks = 0;
    self = host->StartCoroutine(StopsItself(self, ticks));
    player->RunFrames(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(self.IsRunning());

    ::tolvan::testing::LogCapture log;
    RoutineHandle failing = host->StartCoroutine(Throws());
    Step();
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(log.Contains(LogType::Exception, "routine failed"));
}

// Records its name each time it resumes from one kind of wait, forever.
Routine Tagged(std::vector<std::string>& log, std::string name, int kind) {
    for (;;) {
        switch (kind) {
            case 0: co_await NextFrame{}; break;
            case 1: co_await WaitForSeconds{0.05f}; break;
            case 2: co_await WaitForSecondsRealtime{0.05f}; break;
            case 3: co_await WaitUntil{[] { return true; }}; break;
            default: co_await WaitForEndOfFrame{}; break;
        }
        log.push_back(name);
    }
}

TEST_F(RoutineTest, WaitsOfEveryKindDueInOneFrameResumeInStartOrder) {
    // Timed waits sit apart from the waits asked every frame; a frame still resumes all
    // that are due in the order the routines started, whichever way they wait.
    std::vector<std::string> log;
    // Timed and per-frame waits alternate on purpose: resuming one group after the other would
    // give another order. The 0.05 s waits are shorter than the 0.1 s frame, so they are due again
    // in each frame.
    const std::vector<std::pair<std::string, int>> routines = {{"seconds", 1}, {"frame", 0},     {"realtime", 2},
                                                               {"until", 3},   {"seconds 2", 1}, {"frame 2", 0}};
    for (const auto& [name, kind] : routines) host->StartCoroutine(Tagged(log, name, kind));
    for (int frame = 0; frame < 3; ++frame) {
        log.clear();
        Step(0.1);
        EXPECT_THAT(log, ElementsAre("seconds", "frame", "realtime", "until", "seconds 2", "frame 2"))
            << "frame " << frame;
    }
}

TEST_F(RoutineTest, EndOfFrameWaitsResumeOncePerFrameInStartOrder) {
    std::vector<std::string> log;
    host->StartCoroutine(Tagged(log, "a", 4));
    host->StartCoroutine(Tagged(log, "frame", 0));
    host->StartCoroutine(Tagged(log, "b", 4));
    Step();
    // "a" started first but logs after "frame", since its wait ends later in the frame. Waiting
    // again from within that pass must not resume it a second time in the same frame.
    EXPECT_THAT(log, ElementsAre("frame", "a", "b"));
    log.clear();
    Step();
    EXPECT_THAT(log, ElementsAre("frame", "a", "b"));
}

Routine SetAfterSeconds(bool& done, float seconds) {
    co_await WaitForSeconds{seconds};
    done = true;
}

TEST_F(RoutineTest, TimedWaitsResumeByDueTimeAndStoppedOnesNeverWake) {
    bool late = false, early = false, stopped = false, reused = false;
    // The due times lie halfway between frames of 0.1 s, so rounding cannot shift them: 0.15 wakes
    // in frame 2, 0.45 in frame 5 and 0.65 in frame 7. The stopped 0.25 would have been due in
    // frame 3.
    host->StartCoroutine(SetAfterSeconds(late, 0.45f));
    host->StartCoroutine(SetAfterSeconds(early, 0.15f));
    RoutineHandle gone = host->StartCoroutine(SetAfterSeconds(stopped, 0.25f));
    gone.Stop();
    // Takes the stopped routine's slot; the old wake-up in the queue is not its own.
    host->StartCoroutine(SetAfterSeconds(reused, 0.65f));
    Step(0.1);
    Step(0.1);
    EXPECT_TRUE(early);
    EXPECT_FALSE(late);
    Step(0.1);
    EXPECT_FALSE(reused) << "the stopped routine's due time must not wake the routine in its slot";
    EXPECT_FALSE(stopped);
    Step(0.1);
    Step(0.1);
    EXPECT_TRUE(late);
    EXPECT_FALSE(reused);
    Step(0.1);
    Step(0.1);
    EXPECT_TRUE(reused);
    EXPECT_FALSE(stopped);
}

Routine SleepsThenFrames(std::vector<std::string>& log) {
    co_await WaitForSeconds{0.15f};
    log.push_back("woke " + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    log.push_back("frame " + std::to_string(Time::frameCount()));
    co_await WaitForSeconds{0.15f};
    log.push_back("woke again " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, ARoutineMovesBetweenTimedAndFrameWaits) {
    std::vector<std::string> log;
    RoutineHandle handle = host->StartCoroutine(SleepsThenFrames(log));
    // The first wait of 0.15 s ends in frame 2, at 0.2 s. The second begins in frame 3, at 0.3 s,
    // is due at 0.45 s and ends in frame 5.
    player->RunFrames(6, 0.1);
    EXPECT_THAT(log, ElementsAre("woke 2", "frame 3", "woke again 5"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, PhaseCallbacksRunInFrameOrder) {
    std::vector<std::string> order;
    struct Updater : Component {
        std::vector<std::string>* order;
        void Update() override { order->push_back("Update"); }
        void LateUpdate() override { order->push_back("LateUpdate"); }
    };
    // The pointer has to be set before the first step, because Update and LateUpdate write through
    // it.
    GameObject::Create("U")->AddComponent<Updater>()->order = &order;
    // Listed out of frame order, so the expected sequence cannot come from the order of
    // registration.
    const std::vector<std::pair<FramePhase, const char*>> phases = {
        {FramePhase::Scenes, "Scenes"},       {FramePhase::NetworkPoll, "NetworkPoll"},
        {FramePhase::Input, "Input"},         {FramePhase::Animation, "Animation"},
        {FramePhase::Render, "Render"},       {FramePhase::AppEvents, "AppEvents"},
        {FramePhase::Destroy, "Destroy"},     {FramePhase::EndOfFrame, "EndOfFrame"},
        {FramePhase::RigidBody, "RigidBody"}, {FramePhase::Routines, "Routines"},
    };
    for (const auto& [phase, name] : phases) {
        std::string label = name;
        player->AddPhaseCallback(phase, [&order, label] { order.push_back(label); });
    }
    const int removed = player->AddPhaseCallback(FramePhase::Input, [&order] { order.push_back("removed"); });
    player->RemovePhaseCallback(removed);
    Step();
    // Only the second frame is compared; what the first one logged is dropped.
    order.clear();
    Step();
    EXPECT_THAT(order, ElementsAre("AppEvents", "Input", "NetworkPoll", "RigidBody", "Update", "Routines", "Animation",
                                   "LateUpdate", "Render", "EndOfFrame", "Destroy", "Scenes"));
}

// A callback stays whole while it runs, whatever it does to the list it came from: it removes
// itself, and adds more to its own phase (which may move the list), then still reads its
// captures. Removed, it is not called again; those it added run in the same pass already.
TEST_F(RoutineTest, PhaseCallbackOutlivesItsOwnRemovalWhileItRuns) {
    std::vector<std::string> calls;
    int self = 0;
    const std::string label(40, 'x');  // held on the heap, so a freed capture shows
    // self is captured by reference because the id is known only once AddPhaseCallback has
    // returned; the callback reads it later, during a step.
    self = player->AddPhaseCallback(FramePhase::Input, [this, &calls, &self, label] {
        player->RemovePhaseCallback(self);
        for (int i = 0; i < 64; ++i) player->AddPhaseCallback(FramePhase::Input, [] {});
        player->AddPhaseCallback(FramePhase::Input, [&calls] { calls.push_back("added"); });
        calls.push_back(label);
    });
    Step();
    Step();
    Step();
    // The label appears once, from the first step. The added callback runs in that step and in the
    // two after it, which makes three.
    EXPECT_THAT(calls, ElementsAre(label, "added", "added", "added"));
}

}  // namespace
}  // namespace tolvan::engine::testing
