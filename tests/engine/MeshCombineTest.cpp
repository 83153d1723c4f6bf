// Mesh combining and the static batching record.

#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatchingUtility.h"
#include "support/LogCapture.h"

namespace tolvan::engine::testing {
namespace {

using tolvan::testing::LogCapture;

// Checks what Mesh::CombineMeshes builds from several sources and what
// StaticBatchingUtility::Combine records for a scene subtree. Combining renumbers vertices, so the
// first test compares triangles as points in space, resolved by TrianglesOf and matched by
// ExpectSame. The later tests in the plain suite check indices, counts and index format directly.
// The batching tests build small object trees with Part, call Combine on the root and read the
// static batch list, which has to be reset between tests.
struct Triangle {
    Vector3 a, b, c;
};

// Resolves the indices to corner points and puts each through m, so meshes that number their
// vertices differently can be compared. Corner order is kept, which means a flipped winding shows
// up as a difference.
std::vector<Triangle> TrianglesOf(const Mesh& mesh, int subMesh, const Matrix4x4& m = Matrix4x4::identity) {
    std::vector<Triangle> out;
    const std::vector<int32_t>& t = mesh.GetTriangles(subMesh);
    // Written as i + 2 < size because size() - 2 would wrap round for an empty list.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        out.push_back({m.MultiplyPoint3x4(mesh.vertices()[static_cast<std::size_t>(t[i])]),
                       m.MultiplyPoint3x4(mesh.vertices()[static_cast<std::size_t>(t[i + 1])]),
                       m.MultiplyPoint3x4(mesh.vertices()[static_cast<std::size_t>(t[i + 2])])});
    }
    return out;
}

// Corners are matched by place: (a, b, c) against (b, c, a) fails although both describe the same
// face.
void ExpectSame(const Triangle& actual, const Triangle& expected, const char* what) {
    for (const auto& [x, y] : {std::pair{actual.a, expected.a}, std::pair{actual.b, expected.b},
                               std::pair{actual.c, expected.c}}) {
        EXPECT_NEAR(Vector3::Distance(x, y), 0.0f, 1e-5f) << what;
    }
}

// Two sub-meshes of four vertices each; sub-mesh 1 uses vertices 4..7 only.
std::shared_ptr<Mesh> TwoQuads() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "TwoQuads";
    // Vertices go in before the triangles, because SetTriangles refuses an index that names no
    // vertex. The quads lie at x 0..1 and 2..3, so a position tells which sub-mesh it came from.
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {3, 1, 0}, {3, 0, 0}});
    mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    mesh->SetTriangles({4, 5, 6, 4, 6, 7}, 1);
    return mesh;
}

TEST(MeshCombineTest, TheCombinedTrianglesAreTheSourcesUnderTheirMatrices) {
    const std::shared_ptr<Mesh> cube = MeshLibrary::Get("Cube");
    const std::shared_ptr<Mesh> quads = TwoQuads();
    // The scale differs per axis, so normals put through the plain matrix would come out wrong.
    // Its factors multiply to 1 * 2 * 0.5 = 1, which is positive, so the winding stays.
    const Matrix4x4 turned = Matrix4x4::TRS({3, 1, -2}, Quaternion::Euler(10, 40, 0), {1, 2, 0.5f});
    // One negative factor makes this a reflection. Sub-mesh 1 spans x 2..3, which becomes -2 - 4 =
    // -6 to -3 - 4 = -7, and that gives the lower bound checked at the end.
    const Matrix4x4 mirrored = Matrix4x4::TRS({-4, 0, 0}, Quaternion::identity, {-1, 1, 1});
    Mesh combined;
    combined.CombineMeshes({{cube, 0, turned}, {quads, 1, mirrored}, {quads, 0, Matrix4x4::identity}});

    ASSERT_EQ(combined.subMeshCount(), 1);
    EXPECT_EQ(combined.vertices().size(), cube->vertices().size() + 4 + 4) << "only the used vertices";
    std::vector<Triangle> expected = TrianglesOf(*cube, 0, turned);
    // A reflection reverses the winding, so the combined mesh has to swap two corners to keep the
    // front faces in front.
    for (Triangle t : TrianglesOf(*quads, 1, mirrored)) expected.push_back({t.a, t.c, t.b});  // turned round
    for (Triangle t : TrianglesOf(*quads, 0)) expected.push_back(t);
    const std::vector<Triangle> actual = TrianglesOf(combined, 0);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) ExpectSame(actual[i], expected[i], "triangle");
    // Normals follow the inverse transpose and stay unit length; UVs come along where given.
    ASSERT_EQ(combined.normals().size(), combined.vertices().size());
    EXPECT_NEAR(combined.normals()[0].magnitude(), 1.0f, 1e-5f);
    ASSERT_EQ(combined.uv().size(), combined.vertices().size());
    // The second vertex after the cube's is source vertex 5 of the quads, whose UV is (0, 1).
    EXPECT_EQ(combined.uv()[cube->vertices().size() + 1], Vector2(0, 1));
    // Bounds are recomputed from the result.
    EXPECT_NEAR(combined.bounds().min().x, -7.0f, 1e-5f);
}

TEST(MeshCombineTest, SubMeshesStaySeparateUnlessMergedAndBadEntriesAreSkipped) {
    const std::shared_ptr<Mesh> quads = TwoQuads();
    Mesh separate;
    // With false as the last argument the entries become sub-meshes in list order, here the
    // reverse of their order in the source.
    separate.CombineMeshes({{quads, 1, Matrix4x4::identity}, {quads, 0, Matrix4x4::identity}}, false);
    ASSERT_EQ(separate.subMeshCount(), 2);
    // Source indices 4..7 are renumbered to 0..3, as this entry's vertices come first in the
    // result.
    EXPECT_EQ(separate.GetTriangles(0), (std::vector<int32_t>{0, 1, 2, 0, 2, 3}));
    // Source indices 0..3 move up by the four vertices already placed.
    EXPECT_EQ(separate.GetTriangles(1), (std::vector<int32_t>{4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(separate.vertices()[0], Vector3(2, 0, 0)) << "sub-mesh 1's vertices, ascending";

    LogCapture log;
    Mesh some;
    // The first entry has no mesh and the second asks for sub-mesh 2 where 0 and 1 exist. Both log
    // an error, and the third is still combined.
    some.CombineMeshes({{nullptr, 0, Matrix4x4::identity}, {quads, 2, Matrix4x4::identity},
                        {quads, 0, Matrix4x4::Translate({0, 5, 0})}});
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);
    EXPECT_EQ(some.vertices().size(), 4u);
    // Source vertex 1 is (0, 1, 0), raised by 5.
    EXPECT_EQ(some.vertices()[1], Vector3(0, 6, 0));
    EXPECT_TRUE(some.normals().empty()) << "no source had normals";
}

TEST(MeshCombineTest, MoreThan65535VerticesTakeThirtyTwoBitIndicesAndAreNotSplit) {
    auto grid = std::make_shared<Mesh>();
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;
    // 20000 separate triangles make 60000 vertices, which still fit 16-bit indices; two copies no
    // longer do.
    for (int i = 0; i < 20000; ++i) {
        vertices.push_back({float(i), 0, 0});
        vertices.push_back({float(i), 1, 0});
        vertices.push_back({float(i) + 1, 0, 0});
        triangles.insert(triangles.end(), {3 * i, 3 * i + 1, 3 * i + 2});
    }
    grid->SetVertices(vertices);
    grid->SetTriangles(triangles);
    ASSERT_EQ(grid->indexFormat(), IndexFormat::UInt16);
    Mesh combined;
    combined.CombineMeshes({{grid, 0, Matrix4x4::identity}, {grid, 0, Matrix4x4::Translate({0, 2, 0})}});
    EXPECT_EQ(combined.vertices().size(), 120000u);
    EXPECT_EQ(combined.indexFormat(), IndexFormat::UInt32);
    EXPECT_EQ(combined.subMeshCount(), 1);
    // The second copy is shifted by 60000, so its last index is 59999 + 60000.
    EXPECT_EQ(combined.GetTriangles(0).back(), 119999);
}

class StaticBatchingTest : public EngineTest {
protected:
    void TearDown() override {
        // The batch list is static and would otherwise carry over into the next test.
        StaticBatchingUtility::Reset();
        EngineTest::TearDown();
    }
    // The position is local to the parent. A null mesh gives a part with a renderer but no
    // MeshFilter.
    GameObject* Part(const char* name, Transform* parent, const Vector3& at, std::shared_ptr<Mesh> mesh) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform()->SetLocalPosition(at);
        if (mesh) object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        object->AddComponent<MeshRenderer>();
        return object;
    }
};

TEST_F(StaticBatchingTest, ASubtreeIsRecordedInTheRootsSpaceOnce) {
    GameObject* root = GameObject::Create("Scenery");
    // With the root off the origin, a batch recorded in world space would put A's first vertex at
    // x = 11 instead of 1.
    root->transform()->SetPosition({10, 0, 0});
    GameObject* a = Part("A", root->transform(), {1, 0, 0}, TwoQuads());
    GameObject* b = Part("B", a->transform(), {0, 2, 0}, MeshLibrary::Get("Cube"));
    // Neither the inactive part nor the one without a mesh gets an entry, which leaves A and B.
    Part("Hidden", root->transform(), {0, 0, 0}, TwoQuads())->SetActive(false);
    Part("NoMesh", root->transform(), {0, 0, 0}, nullptr);
    StaticBatchingUtility::Combine(root);

    ASSERT_EQ(StaticBatchingUtility::batches().size(), 1u);
    const StaticBatch& batch = StaticBatchingUtility::batches()[0];
    EXPECT_EQ(batch.root.Get(), root);
    EXPECT_EQ(batch.mesh->name, "Combined Mesh (root: Scenery)");
    ASSERT_EQ(batch.entries.size(), 2u);
    EXPECT_EQ(batch.entries[0].renderer.Get(), a->GetComponent<MeshRenderer>());
    EXPECT_EQ(batch.entries[0].vertexCount, 8);
    // B follows A's 8 vertices and 2 sub-meshes; its own one brings the total to 3.
    EXPECT_EQ(batch.entries[1].firstVertex, 8);
    EXPECT_EQ(batch.entries[1].firstSubMesh, 2);
    EXPECT_EQ(batch.mesh->subMeshCount(), 3);
    // In the root's space: A sits 1 to the right of the root.
    EXPECT_EQ(batch.mesh->vertices()[0], Vector3(1, 0, 0));
    EXPECT_TRUE(StaticBatchingUtility::IsBatched(b->GetComponent<MeshRenderer>()));

    StaticBatchingUtility::Combine(root);
    EXPECT_EQ(StaticBatchingUtility::batches().size(), 1u) << "batched renderers stay where they are";
}

TEST_F(StaticBatchingTest, ABatchHoldsAtMost65535Vertices) {
    auto big = std::make_shared<Mesh>();
    // The points may all coincide, since this test is about counts. Two parts would need 80000
    // vertices, so the three parts end up in three batches.
    std::vector<Vector3> vertices(40000, Vector3(0, 0, 0));
    std::vector<int32_t> triangles;
    for (int i = 0; i + 2 < 40000; i += 3) triangles.insert(triangles.end(), {i, i + 1, i + 2});
    // The loop ends with 39996..39998. This triangle names vertex 39999 too, so that all 40000 are
    // in use.
    triangles.insert(triangles.end(), {39997, 39998, 39999});
    big->SetVertices(vertices);
    big->SetTriangles(triangles);
    GameObject* root = GameObject::Create("Root");
    for (const char* name : {"One", "Two", "Three"}) Part(name, root->transform(), {0, 0, 0}, big);
    StaticBatchingUtility::Combine(root);
    ASSERT_EQ(StaticBatchingUtility::batches().size(), 3u);
    for (const StaticBatch& batch : StaticBatchingUtility::batches()) {
        EXPECT_LE(batch.mesh->vertices().size(), Mesh::MaxVerticesFor16BitIndices);
        EXPECT_EQ(batch.mesh->indexFormat(), IndexFormat::UInt16);
    }
}

}  // namespace
}  // namespace tolvan::engine::testing
