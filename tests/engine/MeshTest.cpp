// Mesh data: triangle validation, bounds and normals as the queries and measurements read them.

#include "engine/render/Mesh.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace tolvan::engine {
namespace {

// Checks the triangle validation, bounds, normals and index format of Mesh on a small quad and on
// damaged variants of it. Tests that start from Quad get a fresh mesh with vertices and triangles
// but no call to recalculate, so they ask for bounds or normals themselves before reading them.
Mesh Quad() {
    // A unit quad on the ground, wound clockwise seen from above, so its front faces up.
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

TEST(MeshTest, BoundsAndNormalsOfAQuad) {
    Mesh mesh = Quad();
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.bounds().center, Vector3(0.5f, 0, 0.5f));
    EXPECT_EQ(mesh.bounds().size(), Vector3(1, 0, 1));
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals().size(), 4u);
    for (const Vector3& n : mesh.normals()) EXPECT_EQ(n, Vector3(0, 1, 0));
    EXPECT_TRUE(mesh.HasUsableTriangles());
}

TEST(MeshTest, RefusesTrianglesThatNameNoVertexOrAreNotTriples) {
    struct Case {
        std::vector<int32_t> triangles;
        const char* why;
    };
    // The quad has vertices 0..3, so 4 is the first index past the end.
    for (const Case& c : {Case{{0, 1}, "not a multiple of three"}, Case{{0, 1, 4}, "index past the vertices"},
                          Case{{0, -1, 2}, "negative index"}}) {
        Mesh mesh = Quad();
        testing::LogCapture log;
        EXPECT_FALSE(mesh.SetTriangles(c.triangles)) << c.why;
        // Six indices are the quad's two triangles, so a refused list leaves no partial change
        // behind.
        EXPECT_EQ(mesh.GetTriangles(0).size(), 6u) << c.why << ": the sub-mesh keeps what it had";
        EXPECT_EQ(log.Messages(LogType::Error).size(), 1u) << c.why;
    }
}

TEST(MeshTest, DegenerateMeshesAreNotUsableAndKeepFiniteBounds) {
    Mesh empty;
    empty.RecalculateBounds();
    EXPECT_FALSE(empty.HasUsableTriangles());
    EXPECT_EQ(empty.bounds().size(), Vector3(0, 0, 0));

    Mesh withNaN = Quad();
    // Both triangles of the quad use vertex 2, so a NaN there leaves none usable. The other three
    // points still span 1 in x and 1 in z, which is the size expected below.
    withNaN.SetVertices({{0, 0, 0}, {0, 0, 1}, {std::numeric_limits<float>::quiet_NaN(), 0, 1}, {1, 0, 0}});
    withNaN.RecalculateBounds();
    withNaN.RecalculateNormals();
    EXPECT_FALSE(withNaN.HasUsableTriangles());
    EXPECT_EQ(withNaN.bounds().size(), Vector3(1, 0, 1));
    for (const Vector3& n : withNaN.normals())
        EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z));
}

TEST(MeshTest, ManyVerticesSwitchToThirtyTwoBitIndices) {
    Mesh mesh;
    // One vertex past the limit is the smallest count that has to switch.
    mesh.SetVertices(std::vector<Vector3>(Mesh::MaxVerticesFor16BitIndices + 1));
    EXPECT_EQ(mesh.indexFormat(), IndexFormat::UInt32);
}

}  // namespace
}  // namespace tolvan::engine
