// Area outlines made into meshes: the triangles cover the area minus its holes exactly, an
// inner grid raises a mound with the distance from the outline, and several polygons share
// one vertex list with a sub-mesh each.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "render/mesh/Poly2Mesh.h"
#include "support/LogCapture.h"

namespace tolvan::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// A ground square (in x, z) of the given side with its corner at the origin.
std::vector<Vector3> Square(float x0, float z0, float side) {
    // The corners run from the origin along x first and then along z, which SignedAreaXZ counts as
    // positive. The holes are built the same way round as the outline, so CreateMesh gets no hint
    // from their winding.
    return {{x0, 0, z0}, {x0 + side, 0, z0}, {x0 + side, 0, z0 + side}, {x0, 0, z0 + side}};
}

// Half the cross product of the edges a-b and a-c, read in x and z only. The size is the area and
// the sign is the winding: (0,0), (2,0), (2,2) gives 0.5 * (2*2 - 2*0) = 2, and swapping two
// corners gives -2.
float SignedAreaXZ(const Vector3& a, const Vector3& b, const Vector3& c) {
    return 0.5f * ((b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z));
}

// The comparisons are strict, so a point on the border counts as outside; height is ignored.
bool InsideSquare(const Vector3& p, float x0, float z0, float side) {
    return p.x > x0 && p.x < x0 + side && p.z > z0 && p.z < z0 + side;
}

TEST(Poly2MeshTest, TheTrianglesCoverTheAreaMinusItsHolesWithoutOverlap) {
    Poly2Mesh::Polygon polygon;
    polygon.outside = Square(0, 0, 10);
    // The holes span 2 to 4 in both directions, and 6 to 9 in x by 5 to 8 in z. They touch neither
    // each other nor the outline, so their areas can simply be subtracted.
    polygon.holes = {Square(2, 2, 2), Square(6, 5, 3)};
    const auto mesh = Poly2Mesh::CreateMesh(polygon, Poly2MeshSteinerSettings(true, 1.5f, 0.0f));
    ASSERT_NE(mesh, nullptr);
    const auto& vertices = mesh->vertices();
    const auto triangles = mesh->triangles();
    // The loop reads indices in threes, so a count that is no multiple of three would run past the
    // end.
    ASSERT_EQ(triangles.size() % 3, 0u);
    float area = 0.0f;
    bool sameWinding = true;
    float firstSign = 0.0f;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vector3& a = vertices[triangles[i]];
        const Vector3& b = vertices[triangles[i + 1]];
        const Vector3& c = vertices[triangles[i + 2]];
        const float signedArea = SignedAreaXZ(a, b, c);
        // The first triangle sets the expected sign, so either winding is accepted as long as it
        // is kept. A triangle without area fails the check below, because zero times the sign is
        // not above zero.
        if (firstSign == 0.0f) firstSign = signedArea > 0 ? 1.0f : -1.0f;
        sameWinding = sameWinding && signedArea * firstSign > 0.0f;
        area += std::abs(signedArea);
        // The centroid of a triangle with area lies strictly inside it, so one that bridges a hole
        // with its middle shows up here.
        const Vector3 centre = (a + b + c) / 3.0f;
        EXPECT_TRUE(InsideSquare(centre, 0, 0, 10));
        EXPECT_FALSE(InsideSquare(centre, 2, 2, 2));
        EXPECT_FALSE(InsideSquare(centre, 6, 5, 3));
    }
    EXPECT_TRUE(sameWinding) << "one winding and the exact area: no triangle overlaps another";
    EXPECT_NEAR(area, 100.0f - 4.0f - 9.0f, 1e-3f);
    // Four outline corners and four for each of the two holes make 12.
    EXPECT_GT(vertices.size(), 12u) << "the inner grid added points";
    for (const Vector3& v : vertices) EXPECT_NEAR(v.y, 0.0f, 1e-4f) << "steepness 0 keeps them in the plane";
}

TEST(Poly2MeshTest, InnerPointsRiseWithTheirDistanceFromTheOutlineAlongWorldUp) {
    Poly2Mesh::Polygon polygon;
    polygon.outside = Square(0, 0, 10);
    const auto mesh = Poly2Mesh::CreateMesh(polygon, Poly2MeshSteinerSettings(true, 1.0f, 1.0f));
    ASSERT_NE(mesh, nullptr);
    bool sawCentre = false;
    for (const Vector3& v : mesh->vertices()) {
        // Distance to the nearest of the four sides, so (3, 5) gives min(3, 5, 7, 5) = 3. Outline
        // vertices give 0 and must stay on the ground.
        const float border = std::min({v.x, v.z, 10.0f - v.x, 10.0f - v.z});
        EXPECT_NEAR(v.y, border, 1e-3f);
        // Outline vertices alone would pass the height check, so one known grid point, (3, 5), has
        // to turn up as well.
        if (std::abs(v.x - 3.0f) < 1e-4f && std::abs(v.z - 5.0f) < 1e-4f) {
            sawCentre = true;
            EXPECT_NEAR(v.y, 3.0f, 1e-3f) << "three units in, three units up";
        }
    }
    EXPECT_TRUE(sawCentre);
}

TEST(Poly2MeshTest, AGridFinerThanATenthIsATenthAndAPointLikeOutlineGivesNothing) {
    LogCapture log;
    Poly2Mesh::Polygon small;
    small.outside = Square(0, 0, 0.5f);
    // A side of 0.5 at the raised step of 0.1 gives 5 by 5 = 25 candidates, the number in the
    // message; a step of 0.01 would give far more.
    ASSERT_NE(Poly2Mesh::CreateMesh(small, Poly2MeshSteinerSettings(true, 0.01f, 0.0f)), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Adding/Testing 25 Steiner Point Candidates with stepsize: 0.1"));

    Poly2Mesh::Polygon point;
    // Three equal corners have edges of length zero, whose cross product is zero, so there is no
    // plane to triangulate in.
    point.outside = {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}};
    EXPECT_EQ(Poly2Mesh::CreateMesh(point, Poly2MeshSteinerSettings(false, 1.0f, 0.0f)), nullptr);
    EXPECT_EQ(point.planeNormal, Vector3());
}

TEST(Poly2MeshTest, SeveralPolygonsShareOneVertexListWithASubMeshEach) {
    std::vector<Poly2Mesh::Polygon> polygons(2);
    polygons[0].outside = Square(0, 0, 2);
    polygons[0].outsideUVs = std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    polygons[1].outside = Square(2, 0, 2);  // shares an edge with the first
    polygons[1].outsideUVs = std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Poly2Mesh::SubmeshData extra;
    extra.vertices = {{0, 1, 0}, {1, 1, 0}, {0, 1, 1}};
    extra.uvs = {{0, 0}, {1, 0}, {0, 1}};
    // These indices count from the extra part's own first vertex. Behind the two squares' 4 + 4
    // vertices they must come out moved by 8, as 8, 9 and 10.
    extra.indices = {0, 1, 2};
    std::vector<Poly2Mesh::SubmeshData> extras{extra};
    std::vector<std::string> errors;
    const auto mesh =
        Poly2Mesh::CreateMultiMesh(polygons, Poly2MeshSteinerSettings(false, 1.0f, 0.0f), &extras, &errors);
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(mesh->subMeshCount(), 3);
    EXPECT_EQ(mesh->vertices().size(), 4u + 4u + 3u) << "a shared corner is emitted once per polygon";
    EXPECT_EQ(mesh->uv().size(), mesh->vertices().size());
    EXPECT_EQ(mesh->GetTriangles(2), (std::vector<int32_t>{8, 9, 10}));
    // The second square owns vertices 4 to 7. An index below 4 would borrow a corner of the first
    // square, and with it the wrong UV on the shared edge.
    for (int32_t index : mesh->GetTriangles(1)) EXPECT_GE(index, 4);
}

TEST(Poly2MeshTest, TheGeometryHelpers) {
    // The plain % of C++ would give -1 here; the helper wraps back to the last index. A negative
    // length gives 0.
    EXPECT_EQ(Poly2Mesh::RingBufferModulo(-1, 4), 3);
    EXPECT_EQ(Poly2Mesh::RingBufferModulo(5, 4), 1);
    EXPECT_EQ(Poly2Mesh::RingBufferModulo(3, -1), 0);
    // The foot of the perpendicular lies at x = -1, before the segment starts, so the result is
    // clamped to the start; the next case is clamped to the end.
    EXPECT_EQ(Poly2Mesh::ClosestPointOnLineSegment({-1, 1}, {0, 0}, {2, 0}), Vector2(0, 0));
    EXPECT_EQ(Poly2Mesh::ClosestPointOnLineSegment({3, 1}, {0, 0}, {2, 0}), Vector2(2, 0));
    EXPECT_DOUBLE_EQ(Poly2Mesh::DistanceToLineSegment({1, 2}, {0, 0}, {2, 0}), 2.0);
    // 0.0 and -0.0 are equal but differ in their bits, and a code taken from the raw bits would
    // split one point in two.
    EXPECT_EQ(Poly2Mesh::VertexCode({0.0f, 1.0f}), Poly2Mesh::VertexCode({-0.0f, 1.0f}));

    Poly2Mesh::Polygon upright;
    upright.outside = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    upright.CalcRotation();
    EXPECT_EQ(upright.rotation, engine::Quaternion::identity) << "already in the XY plane";
    // The square's plane has two normals, +z and -z; the one on the side of the given direction is
    // expected.
    EXPECT_EQ(upright.CalcPlaneNormal(Vector3(0, 0, -1)), Vector3(0, 0, -1));
    upright.outsideUVs = std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The UV of the nearest corner is taken as it is: (0.9, 0.8) lies closest to (1, 1, 0).
    // Interpolation would give (0.9, 0.8) instead.
    EXPECT_EQ(upright.ClosestUV({0.9f, 0.8f, 0}), Vector2(1, 1));
    // Four corners go in, and the first three make the triangle.
    const auto triangle = Poly2Mesh::CreateTriangle(upright);
    ASSERT_NE(triangle, nullptr);
    EXPECT_EQ(triangle->uv(), (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}}));
}

}  // namespace
}  // namespace tolvan::testing
