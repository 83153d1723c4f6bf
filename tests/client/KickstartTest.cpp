/*
 * Covers the client's start-up component, from the quality setting to the frame rate and from the
 * log to the analytics tracker. The fixture installs a recording tracker, and Start wakes a
 * Kickstart object whose effects are then read from process-wide state such as Time, FrontEnd and
 * the logger. Two parameterised suites check the quality table and the routing of log types
 * without waking a component. As so much of this state is global, TearDown has to undo it after
 * each test.
 */
#include "client/Kickstart.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameSettings.h"
#include "core/TolvanLogHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "services/analytics/Tracking.h"
#include "support/LogCapture.h"
#include "support/RecordingTracker.h"
#include "support/TestIsolation.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {
namespace {

using tolvan::testing::RecordingTracker;

struct QualityCase {
    // A plain int, so the table can also hold numbers without a frame rate, such as 3 and -1; the
    // test casts it to the enum.
    int quality;
    // Empty when the quality maps to no frame rate, in which case start-up leaves the current one
    // alone.
    std::optional<int> frameRate;
};

class KickstartQualityTest : public ::testing::TestWithParam<QualityCase> {};

TEST_P(KickstartQualityTest, MapsQualityToTargetFrameRate) {
    EXPECT_EQ(Kickstart::TargetFrameRateOf(static_cast<GraphicsQualities>(GetParam().quality)), GetParam().frameRate);
}

INSTANTIATE_TEST_SUITE_P(Table, KickstartQualityTest,
                         ::testing::Values(QualityCase{0, 15}, QualityCase{1, 30}, QualityCase{2, 60},
                                           QualityCase{3, std::nullopt}, QualityCase{-1, std::nullopt}));

class KickstartTest : public ::testing::Test {
protected:
    void SetUp() override {
        tracker = std::make_shared<RecordingTracker>();
        Tracking::Reset();
        Tracking::Initialize(tracker);
        // Done before Start adds the component to an object.
        Kickstart::RegisterType();
    }
    void TearDown() override {
        // Destroying the component removes its log callback.
        if (object != nullptr) engine::Object::DestroyImmediate(object);
        // Start-up puts a TolvanLogHandler on the process-wide logger, so it is taken off again
        // before the next test logs anything.
        engine::Debug::Logger().SetLogHandler(nullptr);
        tolvan::testing::TestIsolation::ResetProcessState();
    }

    // As the first scene holds it: the setting is in place before the object wakes.
    Kickstart* Start() {
        object = engine::GameObject::Create("Kickstart");
        object->SetActive(false);
        auto* kickstart = object->AddComponent<Kickstart>();
        kickstart->VisualDB = visualDB;
        // Start-up runs inside this call: the tests read its results as soon as Start returns,
        // without stepping a frame.
        object->SetActive(true);
        return kickstart;
    }

    std::shared_ptr<VisualDB> visualDB = std::make_shared<VisualDB>();
    // Stays null in tests that never call Start, which is why TearDown checks it before
    // destroying.
    engine::GameObject* object = nullptr;

    std::shared_ptr<RecordingTracker> tracker;
};

TEST_F(KickstartTest, StartUpAppliesQualityCapsStepAndCreatesFrontEnd) {
    Game::Settings().GraphicsQuality.ChangeSetting(GraphicsQualities::Medium, false, false);
    // Deliberately far from the expected 0.2, so the later check passes only if start-up sets the
    // cap itself. The setting above has to be changed before Start for the same reason: it is read
    // during start-up, and Medium gives 30.
    engine::Time::SetMaximumDeltaTime(1.0f);
    ASSERT_FALSE(FrontEnd::IsInstantiated());

    Start();

    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    EXPECT_FLOAT_EQ(engine::Time::maximumDeltaTime(), 0.2f);
    ASSERT_TRUE(FrontEnd::IsInstantiated());
    // Compares addresses: the front end must hold the very object given to the component, not a
    // copy.
    EXPECT_EQ(&FrontEnd::Instance()->VisualDB(), visualDB.get());
    EXPECT_NE(dynamic_cast<TolvanLogHandler*>(engine::Debug::Logger().GetLogHandler().get()), nullptr);
    EXPECT_EQ(Game::BuildCount(), 1);
}

TEST_F(KickstartTest, UnknownQualityLeavesTheFrameRate) {
    // 45 is not a rate in the quality table, so finding it unchanged shows that start-up set
    // nothing for quality 7.
    engine::Time::SetTargetFrameRate(45);
    Game::Settings().GraphicsQuality.ChangeSetting(static_cast<GraphicsQualities>(7), false, false);
    Start();
    EXPECT_EQ(engine::Time::targetFrameRate(), 45);
}

TEST_F(KickstartTest, OnlyErrorsAssertionsAndExceptionsReachAnalytics) {
    tolvan::testing::LogCapture log;
    Start();
    // Drops whatever start-up itself has tracked, so that index 0 below is the first line logged
    // here.
    tracker->events.clear();
    engine::Debug::Log("plain line");
    engine::Debug::LogWarning("a warning");
    engine::Debug::LogError("an error");
    engine::Debug::LogAssertion("an assertion");
    engine::Debug::LogException(std::runtime_error("an exception"));

    // Five lines give three events in logging order: the error and the assertion become "logs" and
    // the exception becomes "exceptions", while the plain line and the warning leave none.
    EXPECT_EQ(tracker->Names(), (std::vector<std::string>{"logs", "logs", "exceptions"}));
    const auto* detail = tracker->events.at(0).Find("logDetail");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(std::get<std::string>(*detail), "an error");
}

struct RouteCase {
    engine::LogType type;
    std::vector<std::string> events;
};

// Reuses the tracker set-up of KickstartTest and adds a parameter to it.
class KickstartRouteTest : public KickstartTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(KickstartRouteTest, LogCallbackRoutesByType) {
    // Called directly as a static function, so no component is woken and the tracker sees only
    // this one message.
    Kickstart::LogMessageRecieved("text", "stack", GetParam().type);
    EXPECT_EQ(tracker->Names(), GetParam().events);
}

// An empty list means that the type must not be tracked at all.
INSTANTIATE_TEST_SUITE_P(Table, KickstartRouteTest,
                         ::testing::Values(RouteCase{engine::LogType::Error, {"logs"}},
                                           RouteCase{engine::LogType::Assert, {"logs"}},
                                           RouteCase{engine::LogType::Warning, {}}, RouteCase{engine::LogType::Log, {}},
                                           RouteCase{engine::LogType::Exception, {"exceptions"}}));

}  // namespace
}  // namespace tolvan
