// The throttle in front of log and exception events, stepped on a manual clock: bursts,
// the 10 s spacing, the quiet time that ends a burst, the ring of 10 texts and the hard
// limit.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "services/analytics/TrackingThrottle.h"

namespace tolvan {
namespace {

struct Request {
    double atSeconds;  // since the first request
    std::string text;
    bool allowed;
    int count;  // the entry's count after the request
};

struct Timeline {
    const char* name;
    int hardLimit;
    std::vector<Request> requests;
};

class TrackingThrottleTest : public ::testing::TestWithParam<Timeline> {
protected:
    TrackingThrottleTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {
        TrackingThrottle::DisableThrottleLogging = true;
    }
    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
};

TEST_P(TrackingThrottleTest, AllowsWhatTheTimelineSays) {
    TrackingThrottle throttle(GetParam().hardLimit);
    double now = 0.0;
    for (const Request& request : GetParam().requests) {
        clock->Advance(request.atSeconds - now);
        now = request.atSeconds;
        const int count = throttle.TrackEvent(request.text).Count;
        EXPECT_EQ(throttle.IsTrackingAllowed(request.text), request.allowed)
            << request.text << " at " << request.atSeconds << " s";
        EXPECT_EQ(count, request.count) << request.text << " at " << request.atSeconds << " s";
    }
}

std::vector<Request> EveryTwoSeconds() {
    // Three pass, then one in each 10 s counted from the last allowed one.
    std::vector<Request> requests;
    for (int i = 0; i < 13; ++i) {
        const double at = 2.0 * i;
        const bool allowed = i < 3 || i == 7 || i == 12;
        requests.push_back({at, "boom", allowed, i + 1});
    }
    return requests;
}

std::vector<Request> ElevenTexts() {
    std::vector<Request> requests;
    for (int i = 0; i < 11; ++i) requests.push_back({0.0, "text " + std::to_string(i), true, 1});
    requests.push_back({0.0, "text 0", true, 1});   // left the ring: new again
    requests.push_back({0.0, "text 10", true, 2});  // still remembered
    return requests;
}

std::vector<Request> HardLimit() {
    std::vector<Request> requests;
    for (int i = 0; i < 10; ++i) requests.push_back({0.0, "error " + std::to_string(i), true, 1});
    requests.push_back({0.0, "a new error", false, 1});
    requests.push_back({30.0, "error 9", false, 2});
    return requests;
}

INSTANTIATE_TEST_SUITE_P(Timelines, TrackingThrottleTest,
                         ::testing::Values(Timeline{"FiveInOneSecondThenAPauseOfTen",
                                                    0,
                                                    {{0.0, "boom", true, 1},
                                                     {0.2, "boom", true, 2},
                                                     {0.4, "boom", true, 3},
                                                     {0.6, "boom", false, 4},
                                                     {0.8, "boom", false, 5},
                                                     // Quiet for 10 s: a new burst, which allows this and the next two.
                                                     {10.8, "boom", true, 6},
                                                     {10.9, "boom", true, 7},
                                                     {11.0, "boom", true, 8},
                                                     {11.1, "boom", false, 9}}},
                                           Timeline{"OneEveryTwoSeconds", 0, EveryTwoSeconds()},
                                           Timeline{"ElevenDistinctTexts", 0, ElevenTexts()},
                                           Timeline{"HardLimitOfTen", 10, HardLimit()}),
                         [](const ::testing::TestParamInfo<Timeline>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvan
