/*
 * Runs one check over a table of network numbers that holds the three known stages and the numbers
 * just outside them, 3 and -1.
 */
#include "world/assets/AssetStageHelper.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/LogCapture.h"

namespace tolvan {
namespace {

// An empty stage marks a number the conversion must refuse.
struct StageCase {
    int32_t network;
    std::optional<AssetStage> stage;
};

class AssetStageHelperTest : public ::testing::TestWithParam<StageCase> {};

TEST_P(AssetStageHelperTest, ConvertsOnlyTheKnownStages) {
    tolvan::testing::LogCapture log;
    EXPECT_EQ(AssetStageHelper::FromNetwork(GetParam().network), GetParam().stage);
    // Compares two booleans, so both directions are covered: 3 must log its error, and 1 must not.
    EXPECT_EQ(
        log.Contains(engine::LogType::Error, "No conversion implemented for: " + std::to_string(GetParam().network)),
        !GetParam().stage.has_value());
}

INSTANTIATE_TEST_SUITE_P(Table, AssetStageHelperTest,
                         ::testing::Values(StageCase{0, AssetStage::None}, StageCase{1, AssetStage::Tutorial},
                                           StageCase{2, AssetStage::All}, StageCase{3, std::nullopt},
                                           StageCase{-1, std::nullopt}));

}  // namespace
}  // namespace tolvan
