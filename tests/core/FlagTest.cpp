/*
 * Checks when a Flag is true and when its handlers run. A flag is true once it has been set and no
 * dependency it counted is still pending; handlers wait in a queue until then, and one added to a
 * true flag runs at once. Most tests let handlers append names to a list and compare the whole
 * list, which shows order and repetition together. Several handlers change the flag that is
 * calling them, because the queue has to stay consistent while it is being run.
 */
#include "core/Flag.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolvan {
namespace {

using Calls = std::vector<std::string>;

// The name is copied into the handler, but calls is held by reference, so the list must outlive
// each flag that may still run the handler.
Flag::Handler Record(Calls& calls, std::string name) {
    return Flag::Handler([&calls, name] { calls.push_back(name); });
}

TEST(FlagTest, StatesFollowSetUnsetAndDependencies) {
    // Each row drives one flag with a dependency through steps and checks when it is true.
    struct Case {
        const char* name;
        bool setDepFirst;  // the dependency is true before AddDep
        bool setFlag;
        bool setDep;
        bool unsetAfter;
        bool expectTrue;
        // Dependencies still awaited at the end of the row. Only one that was false at AddDep is
        // counted, and the count drops when it turns true.
        std::uint32_t expectPending;
    };
    const std::vector<Case> cases = {
        {"set, dependency pending", false, true, false, false, false, 1},
        {"set, dependency set later", false, true, true, false, true, 0},
        {"dependency set, flag not set", false, false, true, false, false, 0},
        {"dependency already true is not counted", true, true, false, false, true, 0},
        {"unset keeps the count at zero", false, true, true, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Flag dep;
        Flag flag;
        if (c.setDepFirst) dep.Set();
        // The place of this call matters: with setDepFirst the dependency is already true here and
        // leaves the count at 0, otherwise the count becomes 1 until dep.Set() below.
        flag.AddDep(&dep);
        if (c.setFlag) flag.Set();
        if (c.setDep) dep.Set();
        if (c.unsetAfter) flag.Unset();
        EXPECT_EQ(static_cast<bool>(flag), c.expectTrue);
        EXPECT_EQ(flag.GetPendingDepCount(), c.expectPending);
    }
}

TEST(FlagTest, HandlerOnATrueFlagRunsBeforeAddHandlerReturns) {
    Calls calls;
    Flag flag;
    flag.Set();
    flag.AddHandler(Record(calls, "late"));
    // The flag was set beforehand, so nothing later in the test could have run the handler; it
    // must have happened inside AddHandler.
    EXPECT_EQ(calls, Calls{"late"});
    EXPECT_EQ(flag.GetWaitingHandlerCount(), 0u);
}

TEST(FlagTest, QueuedHandlersRunOnceInOrderWhenTheFlagBecomesTrue) {
    Calls calls;
    Flag flag;
    flag.AddHandler(Record(calls, "first"));
    flag.AddHandler(Record(calls, "second"));
    EXPECT_TRUE(calls.empty());
    flag.Set();
    EXPECT_EQ(calls, (Calls{"first", "second"}));
    flag.Set();  // already set: nothing again
    EXPECT_EQ(calls.size(), 2u);
}

TEST(FlagTest, UnsetAndSetAgainRunsOnlyHandlersAddedMeanwhile) {
    Calls calls;
    Flag flag;
    flag.AddHandler(Record(calls, "first set"));
    flag.Set();
    flag.Unset();
    EXPECT_FALSE(flag);
    flag.AddHandler(Record(calls, "after unset"));
    EXPECT_EQ(calls, Calls{"first set"});
    flag.Set();
    EXPECT_EQ(calls, (Calls{"first set", "after unset"}));
}

TEST(FlagTest, HandlerAddedWhileHandlersArePostedRunsAtOnce) {
    Calls calls;
    Flag flag;
    flag.AddHandler([&] {
        calls.push_back("outer");
        // The flag is already true at this point, so "inner" runs inside the call, ahead of
        // "next", which has been queued for longer.
        flag.AddHandler(Record(calls, "inner"));
        calls.push_back("outer done");
    });
    flag.AddHandler(Record(calls, "next"));
    flag.Set();
    EXPECT_EQ(calls, (Calls{"outer", "inner", "outer done", "next"}));
}

TEST(FlagTest, HandlerThatUnsetsAndSetsAgainDoesNotRunAnyHandlerTwice) {
    Calls calls;
    Flag flag;
    flag.AddHandler([&] {
        calls.push_back("toggle");
        // Setting the flag again from inside a handler starts a second run while the first is not
        // finished. Both could reach "other", yet it must appear once.
        flag.Unset();
        flag.Set();
    });
    flag.AddHandler(Record(calls, "other"));
    flag.Set();
    EXPECT_EQ(calls, (Calls{"toggle", "other"}));
}

TEST(FlagTest, HandlerQueuedAfterAnUnsetInsideAHandlerIsKeptForTheNextSet) {
    Calls calls;
    Flag flag;
    flag.AddHandler([&] {
        flag.Unset();
        // The flag is false again by now, so the handler has to wait, and the run in progress must
        // not pick it up either.
        flag.AddHandler(Record(calls, "queued"));
    });
    flag.Set();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(flag.GetWaitingHandlerCount(), 1u);
    flag.Set();
    EXPECT_EQ(calls, Calls{"queued"});
}

TEST(FlagTest, RemovedHandlerDoesNotRun) {
    Calls calls;
    Flag flag;
    // Kept in a variable because RemoveHandler needs the same handler that was added.
    const Flag::Handler handler = Record(calls, "removed");
    flag.AddHandler(handler);
    flag.AddHandler(Record(calls, "kept"));
    flag.RemoveHandler(handler);
    flag.RemoveHandler(handler);  // absent: nothing
    flag.Set();
    EXPECT_EQ(calls, Calls{"kept"});
}

TEST(FlagTest, HandlerThatThrowsLeavesTheLaterHandlersWaiting) {
    Calls calls;
    Flag flag;
    flag.AddHandler(Record(calls, "before"));
    flag.AddHandler([] { throw std::runtime_error("not ready after all"); });
    flag.AddHandler(Record(calls, "after"));
    // The exception reaches the caller of Set. The handler that threw is used up, while "after"
    // stays queued, hence a waiting count of 1.
    EXPECT_THROW(flag.Set(), std::runtime_error);
    EXPECT_EQ(calls, Calls{"before"});
    EXPECT_EQ(flag.GetWaitingHandlerCount(), 1u);
    // Going through Unset makes the next Set a new change to true, which runs what was left over.
    // It does not throw, so the failed handler is not tried again.
    flag.Unset();
    flag.Set();
    EXPECT_EQ(calls, (Calls{"before", "after"}));
}

TEST(FlagTest, DependencyCountingWaitsForTheLastPendingFlag) {
    Calls calls;
    Flag scene, farmer, sync, ready;
    sync.Set();
    // Four entries but a count of 2: sync is already true and the null entry is skipped, leaving
    // scene and farmer.
    ready.Depend({&scene, &farmer, &sync, nullptr});
    EXPECT_EQ(ready.GetPendingDepCount(), 2u);
    ready.AddHandler(Record(calls, "ready"));
    ready.Set();
    scene.Set();
    EXPECT_FALSE(ready);
    EXPECT_TRUE(calls.empty());
    farmer.Set();
    EXPECT_TRUE(ready);
    EXPECT_EQ(calls, Calls{"ready"});
    farmer.Unset();  // a dependency that turns false again does not hold the flag back
    EXPECT_TRUE(ready);
}

TEST(FlagTest, DependencyOnASetButBlockedFlagCountsUntilItIsTrue) {
    Flag root, middle, top;
    middle.AddDep(&root);
    middle.Set();
    // middle has been set but still waits for root, so it is not true and counts as pending. One
    // root.Set() then has to pass through middle to top.
    top.AddDep(&middle);
    top.Set();
    EXPECT_FALSE(top);
    root.Set();
    EXPECT_TRUE(middle);
    EXPECT_TRUE(top);
}

TEST(FlagTest, ScheduleRunsAtOnceOrWhenTheLastDependencyIsTrue) {
    Calls calls;
    Flag::Schedule(Record(calls, "no deps"), {});
    EXPECT_EQ(calls, Calls{"no deps"});

    Flag a, b;
    a.Set();
    // a is already true, so only b holds the handler back.
    Flag::Schedule(Record(calls, "scheduled"), {&a, &b});
    EXPECT_EQ(calls.size(), 1u);
    b.Set();
    EXPECT_EQ(calls, (Calls{"no deps", "scheduled"}));
}

TEST(FlagTest, FlagDestroyedBeforeItsDependencyRunsNothingLater) {
    Calls calls;
    Flag dep;
    {
        auto gone = std::make_unique<Flag>();
        gone->AddDep(&dep);
        gone->AddHandler(Record(calls, "gone"));
        // Set but blocked by dep, so the handler is still waiting when the flag is destroyed. The
        // later dep.Set() must neither run it nor touch the dead flag.
        gone->Set();
    }
    dep.Set();
    EXPECT_TRUE(calls.empty());
}

TEST(FlagTest, FlagIsItsOwnLoadable) {
    Flag flag;
    ILoadable& loadable = flag;
    EXPECT_EQ(&loadable.IsLoaded(), &flag);
}

}  // namespace
}  // namespace tolvan
