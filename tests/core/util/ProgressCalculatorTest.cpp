/*
 * Checks a progress value put together from weighted steps. A label is registered with its weight
 * first and then reports its own fraction; the result is the sum of weight times fraction, divided
 * by the total weight.
 */
#include "core/util/ProgressCalculator.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace tolvan {
namespace {

TEST(ProgressCalculatorTest, WeightsTheStepsOfALoadingScreen) {
    ProgressCalculator calculator;
    calculator.RegisterProgressLabel("AssetDownload", 90.0f);
    calculator.RegisterProgressLabel("SceneLoading", 10.0f);
    EXPECT_FLOAT_EQ(calculator.GetProgress(), 0.0f);

    calculator.SetProgress("AssetDownload", 0.5f);
    // 90 * 0.5 = 45 of a total weight of 100.
    EXPECT_FLOAT_EQ(calculator.GetProgress(), 0.45f);

    calculator.SetProgress("SceneLoading", 1.0f);
    // 45 from the download plus 10 * 1.0 gives 55 of 100.
    EXPECT_FLOAT_EQ(calculator.GetProgress(), 0.55f);

    // A later value replaces the earlier one instead of adding to it.
    calculator.SetProgress("AssetDownload", 1.0f);
    EXPECT_FLOAT_EQ(calculator.GetProgress(), 1.0f);
}

TEST(ProgressCalculatorTest, WithoutAPositiveWeightTheBarStandsAtZero) {
    ProgressCalculator empty;
    // Without labels the total weight is 0, and a plain division would give NaN.
    EXPECT_EQ(empty.GetProgress(), 0.0f);

    ProgressCalculator weightless;
    weightless.RegisterProgressLabel("Nothing", 0.0f);
    weightless.SetProgress("Nothing", 1.0f);
    EXPECT_EQ(weightless.GetProgress(), 0.0f);
}

TEST(ProgressCalculatorTest, UnknownOrRepeatedLabelsAreProgrammingErrors) {
    ProgressCalculator calculator;
    calculator.RegisterProgressLabel("AssetDownload", 90.0f);
    EXPECT_THROW(calculator.RegisterProgressLabel("AssetDownload", 5.0f), std::invalid_argument);
    EXPECT_THROW(calculator.SetProgress("SceneLoading", 0.5f), std::invalid_argument);
    // The rejected second registration must not add its 5 to the total.
    EXPECT_FLOAT_EQ(calculator.TotalProgress(), 90.0f);
}

}  // namespace
}  // namespace tolvan
