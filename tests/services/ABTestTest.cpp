// A/B tests: the "AfterLogin" request at every login, answers that switch the flag and
// report membership, answers without a test, refused duplicates and the SDK's error.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "platform/AnalyticsSdk.h"
#include "services/analytics/ABTestFlags.h"
#include "services/analytics/ABTestManager.h"
#include "services/analytics/Tracking.h"
#include "support/LogCapture.h"
#include "support/RecordingTracker.h"

namespace tolvan {
namespace {

using tolvan::testing::RecordingTracker;

// Drives the A/B test manager from login to answer against a scripted analytics SDK. Posting the
// login event makes the manager ask for "AfterLogin", and the request stays in the SDK's pending
// list until a test completes it or fails it by hand. An answer then shows in three places: the
// flag in ABTestFlags, the "testIdentify" event at the recording tracker, and whether the manager
// still awaits the query. SDK, tracking, flags and manager are reached through global access, so
// the fixture has to put them back after each case.
constexpr const char* kAnswer = R"({
  "eventParams": {"responseEngagementName": "LoopTest", "responseVariantName": "NoOverview"},
  "parameters": {"showGameloopOverviewUi": false}})";

class ABTestTest : public ::testing::Test {
protected:
    ABTestTest() {
        auto owned = std::make_unique<platform::ScriptedAnalyticsSdk>();
        // Ownership moves to AnalyticsSdk::Use below, so the raw pointer is taken first. It is for
        // use until the destructor replaces the SDK.
        sdk = owned.get();
        sdk->EngagementAnswer.reset();  // answers wait for the test
        platform::AnalyticsSdk::Use(std::move(owned));
        tracker = std::make_shared<RecordingTracker>();
        Tracking::Reset();
        Tracking::Initialize(tracker);
        ABTestFlags::Reset();
        Game::ABTestManager();  // subscribed before the first login
    }
    // Pending queries are ended first, while the scripted SDK that holds their callbacks is still
    // installed. Tracking and flags are reset after that, since the late answers may still pass
    // through them.
    ~ABTestTest() override {
        // A query still awaited would refuse the next case's first login; an error keeps it
        // awaited, an answer without a test ends it.
        for (const auto& request : sdk->PendingEngagements)
            if (Game::ABTestManager().IsAwaiting(request.DecisionPoint)) request.OnComplete(request.DecisionPoint, "{}");
        Tracking::Reset();
        ABTestFlags::Reset();
        platform::AnalyticsSdk::Use(nullptr);
    }
    void Login() { Game::EventBus().Post(TolvanEvent::Login); }
    // The request is copied out of the list before its callback runs, so it stays valid even if
    // the callback changes the list. A wrong index throws from at() instead of reading past the
    // end.
    void Answer(std::size_t index, const std::string& json) {
        auto request = sdk->PendingEngagements.at(index);
        request.OnComplete(request.DecisionPoint, json);
    }
    // Joins the name and group of each reported test with a slash, as in "LoopTest/NoOverview", so
    // that one comparison covers the number, order and content of the reports.
    std::vector<std::string> TestIdentify() const {
        std::vector<std::string> names;
        for (const auto& e : tracker->events)
            if (e.name == "testIdentify")
                names.push_back(std::get<std::string>(*e.Find("testName")) + "/" +
                                std::get<std::string>(*e.Find("testGroup")));
        return names;
    }

    platform::ScriptedAnalyticsSdk* sdk = nullptr;
    std::shared_ptr<RecordingTracker> tracker;
};

// The flag starts out true and kAnswer carries false, so a false flag can come just from the
// answer having been applied.
TEST_F(ABTestTest, AnAfterLoginAnswerSwitchesTheFlagAndReportsTheTest) {
    Login();
    ASSERT_EQ(sdk->PendingEngagements.size(), 1u);
    EXPECT_EQ(sdk->PendingEngagements[0].DecisionPoint, "AfterLogin");
    Answer(0, kAnswer);
    EXPECT_FALSE(ABTestFlags::ShowGameloopOverviewUi);
    EXPECT_EQ(TestIdentify(), std::vector<std::string>{"LoopTest/NoOverview"});
    EXPECT_FALSE(Game::ABTestManager().IsAwaiting("AfterLogin"));
}

TEST_F(ABTestTest, AnswersWithoutATestOrWithABadValueChangeNothing) {
    const std::vector<std::string> answers{
        R"({"parameters": {"showGameloopOverviewUi": false}})",   // no eventParams
        R"({"eventParams": {"responseEngagementName": "T", "responseVariantName": "V"},
            "parameters": {"showGameloopOverviewUi": "nope"}})",  // not a boolean
        "not json",
    };
    for (const std::string& answer : answers) {
        // Clearing the list makes index 0 this round's request. The login is accepted because the
        // previous answer, though useless, ended its query; were it still awaited, Answer would
        // find an empty list and throw.
        sdk->PendingEngagements.clear();
        Login();
        Answer(0, answer);
        EXPECT_TRUE(ABTestFlags::ShowGameloopOverviewUi) << answer;
        EXPECT_FALSE(Game::ABTestManager().IsAwaiting("AfterLogin")) << answer;
    }
    EXPECT_TRUE(TestIdentify().empty());
}

// Here nothing reaches the SDK, yet the query must not stay open, or the next login would be
// refused as a duplicate.
TEST_F(ABTestTest, WithAnalyticsOffTheRequestCompletesAtOnceWithNoData) {
    tracker->enabled = false;
    Login();
    EXPECT_TRUE(sdk->PendingEngagements.empty());
    EXPECT_TRUE(ABTestFlags::ShowGameloopOverviewUi);
    EXPECT_FALSE(Game::ABTestManager().IsAwaiting("AfterLogin"));
}

TEST_F(ABTestTest, ASecondLoginBeforeTheAnswerIsRefusedAndTheFirstAnswerStillApplies) {
    testing::LogCapture log;
    Login();
    Login();
    // One pending entry after two logins shows that the refusal happens in the manager, before the
    // SDK is asked.
    EXPECT_EQ(sdk->PendingEngagements.size(), 1u);
    EXPECT_TRUE(log.AnyContains("Already awaiting response for given query: [AfterLogin, [showGameloopOverviewUi]]"));
    Answer(0, kAnswer);
    EXPECT_FALSE(ABTestFlags::ShowGameloopOverviewUi);
}

TEST_F(ABTestTest, AnSdkErrorLeavesTheQueryAwaitedSoLaterLoginsAreRefusedAsDuplicates) {
    testing::LogCapture log;
    Login();
    sdk->PendingEngagements.at(0).OnError("timeout");
    EXPECT_TRUE(log.AnyContains("ABTestManager onError called! FIX FLOW! timeout"));
    EXPECT_TRUE(Game::ABTestManager().IsAwaiting("AfterLogin"));
    // The value is noted after the error and compared after the refused login, so the check does
    // not depend on what the flag was.
    const bool before = ABTestFlags::ShowGameloopOverviewUi;
    Login();
    EXPECT_EQ(sdk->PendingEngagements.size(), 1u) << "the service is not asked again";
    EXPECT_TRUE(log.AnyContains("Already awaiting response for given query"));
    EXPECT_EQ(ABTestFlags::ShowGameloopOverviewUi, before);
    Answer(0, kAnswer);  // a late answer still ends the query, leaving the manager as found
    EXPECT_FALSE(Game::ABTestManager().IsAwaiting("AfterLogin"));
}

TEST_F(ABTestTest, AnUnknownParameterIsLoggedAndTheOthersStillApply) {
    testing::LogCapture log;
    Login();
    // The unknown parameter stands first on purpose: the second one can apply just when handling
    // goes on past the failure. The response is handed over directly, so the query opened by Login
    // stays pending until the fixture's destructor ends it.
    ABTestFlags::HandleResponse(EngageResponseData{
        std::nullopt, std::nullopt, {{"colour", true, "red"}, {"showGameloopOverviewUi", true, false}}});
    EXPECT_TRUE(log.AnyContains("ABTestFlag: Tried to assign unknown ABTest parameter: colour!"));
    EXPECT_FALSE(ABTestFlags::ShowGameloopOverviewUi);
}

}  // namespace
}  // namespace tolvan
