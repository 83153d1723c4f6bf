// Bézier lines through points and the adaptive subdivision of a curve.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "world/navigation/BezierLine.h"
#include "world/navigation/BezierSegment3D.h"
#include "world/navigation/ClipperUVPoint.h"
#include "core/util/ExtensionMethods.h"
#include "engine/scene/GameObject.h"

namespace tolvan {
namespace {

using engine::Vector2;
using engine::Vector3;

// The corners of a square with side 3, in order around it. Closing the loop adds the stretch from
// (0, 3) back to (0, 0).
BezierLine Line(bool loop) {
    BezierLine line;
    line.isLoop = loop;
    line.points = {Vector2(0, 0), Vector2(3, 0), Vector2(3, 3), Vector2(0, 3)};
    return line;
}

void ExpectNear(const Vector2& a, const Vector2& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
}

// With four points, a loop takes -1 to point 3, 4 and -4 to point 0, and 5 to point 1. The
// negative cases matter because % keeps the sign in C++: -1 % 4 is -1, which is no valid index. An
// open line instead takes -1 to its first point and 9 to its last.
TEST(BezierLineTest, PointsWrapOnALoopAndClampOnAnOpenLine) {
    struct Case {
        bool loop;
        int index;
        Vector2 expected;
    };
    for (const Case& c : {Case{true, -1, Vector2(0, 3)}, Case{false, -1, Vector2(0, 0)}, Case{true, 4, Vector2(0, 0)},
                          Case{false, 9, Vector2(0, 3)}, Case{true, -4, Vector2(0, 0)}, Case{true, 5, Vector2(3, 0)}})
        ExpectNear(Line(c.loop).GivePoint(c.index), c.expected);
    EXPECT_EQ(BezierLine{}.GivePoint(3), Vector2(0, 0));  // no points: nothing to wrap by
}

TEST(BezierLineTest, EachSegmentStartsWhereTheLastEndedAndOneStartsAtEachPoint) {
    for (bool loop : {false, true}) {
        const BezierLine line = Line(loop);
        std::vector<int> starts;
        std::vector<BezierSegment> segments;
        line.Spline([&](const BezierSegment& segment, int start) {
            starts.push_back(start);
            segments.push_back(segment);
        });
        // Four points leave three stretches on an open line. The loop has a fourth, which starts
        // at the last point and must end where the first segment begins, as checked below.
        EXPECT_EQ(starts, loop ? std::vector<int>({0, 1, 2, 3}) : std::vector<int>({0, 1, 2})) << loop;
        for (std::size_t i = 1; i < segments.size(); ++i) ExpectNear(segments[i].Start, segments[i - 1].End);
        if (loop) ExpectNear(segments.front().Start, segments.back().End);
    }
}

// Segments do not start on the points themselves but halfway between neighbouring control points,
// which rounds the corners. The stretch before this one has its second third at (2, 0); halfway
// from there to (3, 1) is (2.5, 0.5). At the other end, halfway from (3, 2) to (2, 3) is (2.5,
// 2.5).
TEST(BezierLineTest, TheControlPointsAreTheThirdsOfTheirStretch) {
    const BezierSegment s = Line(false).GiveBezier(0);  // the stretch from (3, 0) to (3, 3)
    ExpectNear(s.P1, Vector2(3, 1));
    ExpectNear(s.P2, Vector2(3, 2));
    ExpectNear(s.Start, Vector2(2.5f, 0.5f));
    ExpectNear(s.End, Vector2(2.5f, 2.5f));
}

TEST(BezierLineTest, BothCurveFormsAgreeAndMeetTheirEnds) {
    // Both ends come first in the initialiser, then the two control points. These pull to opposite
    // sides, so the curve is not symmetric: a cubic with these values passes through (2, 0.375) at
    // t = 0.5. Swapped control points would show up.
    const BezierSegment flat{Vector2(0, 0), Vector2(4, 0), Vector2(1, 3), Vector2(3, -2)};
    const BezierSegment3D space{Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(1, 3, 0), Vector3(3, -2, 0)};
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        const Vector2 a = BezierLine::BezierLerp(flat, t);
        const Vector3 b = BezierLine::BezierLerp(space, t);
        EXPECT_NEAR(a.x, b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
    }
    ExpectNear(BezierLine::BezierLerp(flat, 0.0f), flat.Start);
    ExpectNear(BezierLine::BezierLerp(flat, 1.0f), flat.End);
}

TEST(BezierSegment3DTest, AStraightCurveNeedsFewPointsABentOneMore) {
    const BezierSegment3D straight{Vector3(0, 0, 0), Vector3(30, 0, 0), Vector3(10, 0, 0), Vector3(20, 0, 0)};
    // The halves are 15 long, far above the distance limit of 1, and still are not divided
    // further, because a straight curve has no bend to follow.
    const auto line = straight.InterpolatePoints(1.0f, 10.0f);
    ASSERT_EQ(line.size(), 2u);  // the start and the middle: the end is left to the next segment
    EXPECT_EQ(line.front(), Vector3(0, 0, 0));
    // The arguments of InterpolatePoints are left behind in static members, which this check and
    // the one on minAngle at the end confirm. They therefore affect whatever reads those members
    // next.
    EXPECT_EQ(BezierSegment3D::minDist, 1.0f);
    const BezierSegment3D bent{Vector3(0, 0, 0), Vector3(30, 0, 0), Vector3(0, 0, 30), Vector3(30, 0, 30)};
    const auto curve = bent.InterpolatePoints(1.0f, 10.0f);
    EXPECT_GT(curve.size(), line.size());
    EXPECT_EQ(BezierSegment3D::minAngle, 10.0f);
}

TEST(BezierSegment3DTest, LimitsOfZeroOrBelowStillEnd) {
    const BezierSegment3D bent{Vector3(0, 0, 0), Vector3(30, 0, 0), Vector3(0, 0, 30), Vector3(30, 0, 30)};
    // No length falls below -1, so the distance limit cannot end the subdivision and the depth
    // limit has to. Each level at most doubles the number of pieces, hence the bound of 2 to the
    // power of MaxDepth.
    const auto points = bent.InterpolatePoints(-1.0f, 360.0f);
    EXPECT_LE(points.size(), std::size_t{1} << BezierSegment3D::MaxDepth);
    // Puts back ordinary limits, since the call above left -1 and 360 in the static members for
    // the rest of the process.
    BezierSegment3D::minDist = 1.0f;
    BezierSegment3D::minAngle = 10.0f;
}


// A textured outline point rounds as a plain clipping point and keeps its area and uv.
TEST(BezierLineTest, AnOutlinePointRoundsLikeAClippingPointAndKeepsItsAreaAndUv) {
    engine::GameObject* object = engine::GameObject::Create("Outline");
    auto* area = object->AddComponent<ClipperArea>();
    // Coordinates are scaled by 100 and the height is dropped: x 1.234 becomes 123.4 and rounds to
    // 123, z -0.125 becomes Y. That value is exact in binary, so -12.5 is a true tie and goes to
    // the even -12, where rounding away from zero would give -13.
    const ClipperUVPoint point = ClipperAreaExtensionMethods::ToIntUV(Vector3(1.234f, 9.0f, -0.125f), area, Vector2(0.5f, 1.0f));
    EXPECT_EQ(point.point.X, 123);
    EXPECT_EQ(point.point.Y, -12) << "halves to even, as ToInt";
    EXPECT_EQ(point.point, ExtensionMethods::ToInt(Vector3(1.234f, 9.0f, -0.125f)));
    EXPECT_EQ(point.area.Get(), area);
    ExpectNear(point.uv, Vector2(0.5f, 1.0f));
    engine::Object::DestroyImmediate(object);
}

}  // namespace
}  // namespace tolvan
