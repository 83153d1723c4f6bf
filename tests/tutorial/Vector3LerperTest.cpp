// The polyline interpolator of swipe demonstrations and camera flights: constant speed along
// the path's length, clamped progress, zero-length segments skipped, and a path too short to
// move along filled up (with an error) rather than read out of range.

#include "tutorial/elements/Vector3Lerper.h"

#include <vector>

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace tolvan {
namespace {

using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(Vector3LerperTest, ProgressRunsAtConstantSpeedOverTheWholeLength) {
    // Lengths 2 and 6: a quarter of the way is halfway along the longer second leg's start.
    std::vector<Vector3> path{{0, 0, 0}, {2, 0, 0}, {2, 0, 6}};
    const Vector3Lerper lerper(path);
    EXPECT_FLOAT_EQ(lerper.totalLength, 8.0f);
    struct Case {
        float progress;
        Vector3 point;
    };
    for (const Case& c :
         {Case{-1.0f, {0, 0, 0}}, Case{0.0f, {0, 0, 0}}, Case{0.125f, {1, 0, 0}}, Case{0.25f, {2, 0, 0}},
          Case{0.5f, {2, 0, 2}}, Case{1.0f, {2, 0, 6}}, Case{3.0f, {2, 0, 6}}}) {
        SCOPED_TRACE(c.progress);
        ExpectNear(lerper.GetPoint(c.progress), c.point);
    }
}

TEST(Vector3LerperTest, IdenticalNeighboursAddNothingAndAreSkipped) {
    testing::LogCapture log;
    std::vector<Vector3> path{{0, 0, 0}, {0, 0, 0}, {4, 0, 0}};
    const Vector3Lerper lerper(path);
    EXPECT_TRUE(log.AnyContains("Vector3Lerper: path contains identical points! Ignoring this!"));
    EXPECT_FLOAT_EQ(lerper.totalLength, 4.0f);
    ExpectNear(lerper.GetPoint(0.5f), {2, 0, 0});
}

TEST(Vector3LerperTest, APathOfOnePointGetsTheFillUpPointsAfterIt) {
    testing::LogCapture log;
    std::vector<Vector3> path{{5, 5, 5}};
    const Vector3Lerper lerper(path);
    EXPECT_TRUE(log.AnyContains("Vector3Lerper: path needs to have minimum 2 points! ... Adding fillup..."));
    ASSERT_EQ(path.size(), 3u) << "the caller's list itself is filled up";
    ExpectNear(path[1], {0, 0, 0});
    ExpectNear(path[2], {1, 1, 1});
    ExpectNear(lerper.GetPoint(1.0f), {1, 1, 1});
}

}  // namespace
}  // namespace tolvan
