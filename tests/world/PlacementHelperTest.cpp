#include "world/navigation/PlacementHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace tolvan {
namespace {

TEST(PlacementHelperTest, TilesFloorTowardNegativeInfinity) {
    EXPECT_EQ(PlacementHelper::GetTilePosition({0.69f, 5, 1.4f}), engine::Vector2Int(0, 2));
    EXPECT_EQ(PlacementHelper::GetTilePosition({-0.1f, 0, -0.71f}), engine::Vector2Int(-1, -2));
    const engine::Vector3 world = PlacementHelper::GetWorldPosition({2, -1});
    EXPECT_FLOAT_EQ(world.x, 1.41f);
    EXPECT_FLOAT_EQ(world.z, -0.69f);
    EXPECT_EQ(PlacementHelper::GetTilePosition(world), engine::Vector2Int(2, -1));
}

TEST(PlacementHelperTest, SpiralTable) {
    const engine::Vector2Int expected[] = {{0, 0},  {0, -1},  {1, -1},  {1, 0},  {1, 1},  {0, 1},  {-1, 1},
                                           {-1, 0}, {-1, -1}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}, {2, -1}};
    for (int n = 0; n < static_cast<int>(std::size(expected)); ++n)
        EXPECT_EQ(PlacementHelper::Spiral(n), expected[n]) << n;
    EXPECT_EQ(PlacementHelper::Spiral(24), engine::Vector2Int(-2, -2));
    EXPECT_EQ(PlacementHelper::Spiral(25), engine::Vector2Int(-2, -3));
}

TEST(PlacementHelperTest, SpiralVisitsEachCellOfARingOnce) {
    std::set<std::pair<int, int>> seen;
    for (int n = 0; n < 81; ++n) {
        const engine::Vector2Int cell = PlacementHelper::Spiral(n);
        EXPECT_LE(std::max(std::abs(cell.x), std::abs(cell.y)), 4) << n;
        EXPECT_TRUE(seen.insert({cell.x, cell.y}).second) << n;
    }
}

}  // namespace
}  // namespace tolvan
