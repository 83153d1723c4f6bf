#include "core/DelayHelper.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

struct DelayStep {
    float now;
    float expectedDelay;
};

// Each case is a sequence of requests on a manual clock with 0.5 s per call.
struct DelayCase {
    const char* name;
    std::vector<DelayStep> steps;
};

class DelayHelperTest : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayHelperTest, SpacesOutRequests) {
    float now = 0.0f;
    DelayHelper helper(0.5f, [&now] { return now; });
    for (const DelayStep& step : GetParam().steps) {
        now = step.now;
        EXPECT_FLOAT_EQ(helper.GetNextDelay(), step.expectedDelay) << "at " << step.now << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DelayHelperTest,
                         ::testing::Values(
                             // Three requests within 0.1 s: at once, then one and two steps later.
                             DelayCase{"BurstGrowsBySteps", {{10.0f, 0.0f}, {10.05f, 0.5f}, {10.1f, 1.0f}}},
                             // After the last allowed time (10.1 + 1.0) has passed the count starts over.
                             DelayCase{"QuietPeriodResets",
                                       {{10.0f, 0.0f}, {10.05f, 0.5f}, {10.1f, 1.0f}, {11.2f, 0.0f}, {11.3f, 0.5f}}},
                             // A request exactly at the allowed time still counts as too early.
                             DelayCase{"ExactlyAtAllowedTimeWaits", {{10.0f, 0.0f}, {10.5f, 0.5f}}},
                             DelayCase{"SpacedRequestsNeverWait", {{10.0f, 0.0f}, {10.6f, 0.0f}, {11.2f, 0.0f}}}),
                         [](const ::testing::TestParamInfo<DelayCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvan
