#include "core/util/NonUniformPoissonDiskSampler.h"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using Sampler = NonUniformPoissonDiskSampler;

// A new point keeps the distance required around the point it grew from, so no pair is
// closer than the smallest distance of the grid.
void ExpectMinimumDistance(const std::vector<engine::Vector2>& points, float required) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            ASSERT_GE(std::hypot(points[i].x - points[j].x, points[i].y - points[j].y), required)
                << "points " << i << " and " << j;
        }
    }
}

TEST(NonUniformPoissonDiskSamplerTest, RectanglePointsKeepTheDistanceAndStayInside) {
    engine::Random::InitState(1234);
    const Sampler::DistanceGrid grid(20, 10, 1.5f);
    const std::vector<engine::Vector2> points = Sampler::SampleRectangle({0, 0}, {20, 10}, grid);

    // 200 square units with a spacing of 1.5 hold far more than a handful of points.
    EXPECT_GT(points.size(), 40u);
    for (const engine::Vector2 p : points) {
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LT(p.x, 20.0f);
        EXPECT_GE(p.y, 0.0f);
        EXPECT_LT(p.y, 10.0f);
    }
    ExpectMinimumDistance(points, 1.5f);
}

TEST(NonUniformPoissonDiskSamplerTest, DenserWhereTheDistanceIsSmaller) {
    engine::Random::InitState(99);
    Sampler::DistanceGrid grid(20, 10, 2.0f);
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            grid(x, y) = 0.75f;
        }
    }
    testing::LogCapture log;
    const std::vector<engine::Vector2> points = Sampler::SampleRectangle({0, 0}, {20, 10}, grid);
    // Cells sized for the largest distance hold several of the closer points; each of
    // them still counts when a new point is checked.
    ExpectMinimumDistance(points, 0.75f);
    EXPECT_TRUE(log.Entries().empty());
    int left = 0;
    for (const engine::Vector2 p : points) {
        left += p.x < 10.0f ? 1 : 0;
    }
    EXPECT_GT(left, 2 * (static_cast<int>(points.size()) - left));
}

TEST(NonUniformPoissonDiskSamplerTest, CirclePointsStayWithinTheRadius) {
    engine::Random::InitState(7);
    const Sampler::DistanceGrid grid(20, 20, 1.0f);
    const engine::Vector2 center(10, 10);
    const std::vector<engine::Vector2> points = Sampler::SampleCircle(center, 6.0f, grid);
    EXPECT_GT(points.size(), 30u);
    for (const engine::Vector2 p : points) {
        EXPECT_LE(std::hypot(p.x - center.x, p.y - center.y), 6.0f + 1e-4f);
    }
    ExpectMinimumDistance(points, 1.0f);
}

TEST(NonUniformPoissonDiskSamplerTest, SameSeedSamePoints) {
    const Sampler::DistanceGrid grid(10, 10, 1.0f);
    engine::Random::InitState(42);
    const auto first = Sampler::SampleRectangle({0, 0}, {10, 10}, grid);
    engine::Random::InitState(42);
    const auto second = Sampler::SampleRectangle({0, 0}, {10, 10}, grid);
    EXPECT_EQ(first, second);
}

TEST(NonUniformPoissonDiskSamplerTest, NoTriesPerIterationKeepsOnlyTheFirstPoint) {
    engine::Random::InitState(5);
    const Sampler::DistanceGrid grid(10, 10, 1.0f);
    EXPECT_EQ(Sampler::SampleRectangle({0, 0}, {10, 10}, grid, 0).size(), 1u);
}

TEST(NonUniformPoissonDiskSamplerTest, GridWithoutPositiveDistanceGivesNoPoints) {
    testing::LogCapture log;
    const Sampler::DistanceGrid grid(10, 10, 0.0f);
    EXPECT_TRUE(Sampler::SampleRectangle({0, 0}, {10, 10}, grid).empty());
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 1u);
}

TEST(NonUniformPoissonDiskSamplerTest, AreaOutsideTheGridIsRefused) {
    const Sampler::DistanceGrid grid(5, 5, 1.0f);
    EXPECT_THROW(Sampler::SampleRectangle({20, 20}, {30, 30}, grid), std::out_of_range);
}

TEST(NonUniformPoissonDiskSamplerTest, StopsAfterTheLastPass) {
    // About 28,000 points fit, and every point takes at least one pass to retire.
    engine::Random::InitState(3);
    const Sampler::DistanceGrid grid(100, 100, 0.5f);
    testing::LogCapture log;
    const auto points = Sampler::SampleRectangle({0, 0}, {100, 100}, grid);
    EXPECT_GT(points.size(), 1000u);
    EXPECT_EQ(log.Messages(engine::LogType::Log), std::vector<std::string>{"D'oh!"});
}

}  // namespace
}  // namespace tolvan
