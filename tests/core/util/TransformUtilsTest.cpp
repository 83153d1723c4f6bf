/*
 * Composes matrices from known positions, rotations and scales and checks that TransformUtils
 * takes the same parts back out. A second test writes one matrix element by hand to pin how the
 * length of a column is measured. Comparisons allow small float tolerances throughout.
 */
#include "core/util/TransformUtils.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(TransformUtilsTest, DecomposesATrsMatrix) {
    struct Case {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{1, -2, 3}, {0, 90, 0}, {2, 2, 2}},
        {{5, 0.5f, -7}, {30, 45, 10}, {1, 3, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.euler.x << " " << c.euler.y << " " << c.euler.z);
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const Matrix4x4 matrix = Matrix4x4::TRS(c.position, rotation, c.scale);
        Vector3 position, scale;
        Quaternion extracted;
        EXPECT_TRUE(TransformUtils::ComputeTRS(matrix, position, extracted, scale));
        ExpectNear(position, c.position);
        ExpectNear(scale, c.scale);
        // Compared by angle, because a quaternion and its negation are the same rotation with
        // different components.
        EXPECT_LT(Quaternion::Angle(extracted, rotation), 0.01f);
    }
}

TEST(TransformUtilsTest, ScaleCountsTheFourthComponentOfEachColumn) {
    Matrix4x4 matrix;
    matrix[0][3] = 1.0f;  // a projective term in column 0
    // Column 0 holds 1 on the diagonal and 1 in its fourth component, so its length is sqrt(1 +
    // 1); the first three components alone would give 1.
    EXPECT_NEAR(TransformUtils::ExtractScale(matrix).x, std::sqrt(2.0f), 1e-6f);
}

}  // namespace
}  // namespace tolvan
