// The mesh bakery: renderers grouped by kind, material slot and mood filter, each group one
// combined object whose geometry is the sources' under their matrices, mood-filtered groups
// under one filter node per filter configuration, and the sources left as they were.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debug/CommentComponent.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "render/mesh/TolvanMeshBakery.h"
#include "render/mesh/TolvanMeshBakeryBakeProcess.h"
#include "render/mood/LevelMoodFilteredObject.h"
#include "support/LogCapture.h"

namespace tolvan::testing {
namespace {

using engine::Vector3;

// Builds small sets of renderers in code, bakes them and checks how they were grouped, where the
// combined geometry ended up and which node each result hangs under. Helpers supply materials,
// meshes and props, and the fixture's Bake hands the renderers to TolvanMeshBakery with one fixed
// set of arguments. The tests index the results by the order in which each group's first entry was
// passed in, so reordering the renderers changes which result is which. Sources and results from
// Bake share one list, which the fixture destroys at the end.
std::shared_ptr<engine::Material> Named(const std::string& name) {
    auto material = std::make_shared<engine::Material>("Tolvan/Vertex Color Diffuse");
    material->name = name;
    return material;
}

// A quad per sub-mesh, each a unit square at its own height.
std::shared_ptr<engine::Mesh> Quads(int submeshes) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Quads";
    std::vector<Vector3> vertices;
    for (int s = 0; s < submeshes; ++s) {
        const auto y = static_cast<float>(s);
        vertices.insert(vertices.end(), {{0, y, 0}, {1, y, 0}, {1, y, 1}, {0, y, 1}});
    }
    mesh->SetVertices(vertices);
    mesh->SetSubMeshCount(submeshes);
    // Sub-mesh s owns vertices 4s to 4s + 3, so sub-mesh 1 gets the indices 4, 6, 5, 4, 7, 6 and
    // shares no vertex with sub-mesh 0. Both triangles wind so that the cross product of their
    // edges points to +y. Since y equals s, a vertex's height tells a test which sub-mesh it came
    // from.
    for (int s = 0; s < submeshes; ++s) mesh->SetTriangles({4 * s, 4 * s + 2, 4 * s + 1, 4 * s, 4 * s + 3, 4 * s + 2}, s);
    mesh->RecalculateBounds();
    return mesh;
}

class MeshBakeryTest : public ::testing::Test {
protected:
    MeshBakeryTest() { parent = Make("Farm props"); }
    ~MeshBakeryTest() override {
        // Newest first, so that children go before the older objects they were attached to, and
        // parent, the first one made, goes last. Going the other way, a destroyed parent would
        // take its children along while the list still held their raw pointers.
        for (auto it = made.rbegin(); it != made.rend(); ++it) engine::Object::DestroyImmediate(*it);
    }
    engine::GameObject* Make(const std::string& name) { return made.emplace_back(engine::GameObject::Create(name)); }
    // The parent is attached before the position is set, so the placement is made with the final
    // hierarchy in place. Pass the same material pointer to several props to put them in one
    // group, as Named creates a new material on every call.
    engine::MeshRenderer* Prop(const std::string& name, const Vector3& at, std::shared_ptr<engine::Mesh> mesh,
                               std::vector<std::shared_ptr<engine::Material>> materials,
                               engine::GameObject* under = nullptr) {
        engine::GameObject* object = Make(name);
        if (under != nullptr) object->transform()->SetParent(under->transform(), false);
        object->transform()->SetPosition(at);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }
    engine::GameObject* Filtered(const std::string& name, LevelMood show) {
        engine::GameObject* object = Make(name);
        object->AddComponent<LevelMoodFilteredObject>()->MoodShowFlags = show;
        return object;
    }
    std::vector<engine::GameObject*> Bake(const std::vector<engine::Renderer*>& renderers) {
        auto results = TolvanMeshBakery::Bake(renderers, parent->transform(), true, false, "", {});
        // Results join the list after their sources, so the destructor removes them first. Tests
        // that call the bakery directly do not get this.
        made.insert(made.end(), results.begin(), results.end());
        return results;
    }

    engine::GameObject* parent = nullptr;
    std::vector<engine::GameObject*> made;
};

// The parent stands at x = 10, and so does the first fence, which makes the expected coordinates
// differ from world positions: the second fence at (13, 0, 2) must come out at (3, 0, 2).
TEST_F(MeshBakeryTest, EqualMaterialsBecomeOneMeshWhoseVerticesAreTheSourcesUnderTheirMatrices) {
    parent->transform()->SetPosition({10, 0, 0});
    const auto fence = Named("Fence");
    engine::MeshRenderer* a = Prop("Fence A", {10, 0, 0}, Quads(1), {fence});
    engine::MeshRenderer* b = Prop("Fence B", {13, 0, 2}, Quads(1), {fence});
    // The key joins the renderer kind, the name of the material in the given slot and the filter;
    // slot 0 holds Fence and no filter is passed.
    EXPECT_EQ(TolvanMeshBakeryBakeProcess::GetComboGroupKey(*a, 0, nullptr), "[MR]Fence:[NoFilter]");

    const auto results = Bake({a, b});
    ASSERT_EQ(results.size(), 1u);
    engine::GameObject* combined = results[0];
    EXPECT_EQ(combined->name(), "Combined Renderers");
    EXPECT_EQ(combined->transform()->parent(), parent->transform());
    const auto& mesh = combined->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_EQ(mesh->vertices().size(), 8u);
    // Vertices are appended source by source, four per quad, so index 4 is the second fence's
    // first corner, which lies at its local origin.
    EXPECT_EQ(mesh->vertices()[4], Vector3(3, 0, 2)) << "the second fence, in the combined object's own space";
    EXPECT_EQ(mesh->subMeshCount(), 1);
    // The count is of indices, not triangles: two quads of two triangles give 2 × 6 = 12.
    EXPECT_EQ(mesh->triangles().size(), 12u);
    EXPECT_EQ(combined->GetComponent<engine::MeshRenderer>()->sharedMaterial(), fence);
    EXPECT_EQ(combined->GetComponent<CommentComponent>()->CommentText, "Combined Renderers:\n========\nFence A\nFence B");
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "the sources stay as they were";
}

TEST_F(MeshBakeryTest, EachMaterialSlotIsAnEntryAndAParticleRendererGivesOnlyItsFirst) {
    engine::MeshRenderer* house = Prop("House", {0, 0, 0}, Quads(3), {Named("Wall"), Named("Roof"), Named("Door")});
    engine::GameObject* smoke = Make("Smoke");
    auto* particles = smoke->AddComponent<engine::ParticleSystemRenderer>();
    particles->SetSharedMaterials({Named("Puff"), Named("Spark")});
    const auto results = Bake({house, particles});
    // Three house slots give three groups and the smoke gives one, although it has two materials;
    // counting Spark too would give five.
    ASSERT_EQ(results.size(), 4u);
    // Quads puts sub-mesh 1 at height 1, so y = 1 in the first vertex shows that the slot index
    // also chose the sub-mesh.
    EXPECT_EQ(results[1]->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices()[0], Vector3(0, 1, 0))
        << "slot 1 takes sub-mesh 1";
    EXPECT_EQ(results[3]->transform()->childCount(), 1) << "particles are copied, not merged";
    EXPECT_EQ(results[3]->GetComponent<CommentComponent>()->CommentText,
              "Combined Particle Systems:\n========\nSmoke");
}

// All four lamps share one material, so only their filters can separate them. The two night nodes
// are different objects with equal flags, which shows that the configuration counts and not the
// component's identity.
TEST_F(MeshBakeryTest, MoodFilteredRenderersLandInsideOneFilterNodePerConfiguration) {
    const auto lamp = Named("Lamp");
    engine::GameObject* night1 = Filtered("Night lamps 1", LevelMood::Night);
    engine::GameObject* night2 = Filtered("Night lamps 2", LevelMood::Night);
    engine::GameObject* rain = Filtered("Rain lamps", LevelMood::Rain);
    const auto results = Bake({Prop("L1", {0, 0, 0}, Quads(1), {lamp}, night1),
                               Prop("L2", {1, 0, 0}, Quads(1), {lamp}, night2),
                               Prop("L3", {2, 0, 0}, Quads(1), {lamp}, rain),
                               Prop("L4", {3, 0, 0}, Quads(1), {lamp})});
    ASSERT_EQ(results.size(), 3u) << "equal keys share a group; another key and no filter do not";
    EXPECT_EQ(results[0]->name(), "Combined Level-Mood-Filtered Renderer");
    EXPECT_EQ(results[0]->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices().size(), 8u);
    engine::Transform* nightNode = results[0]->transform()->parent();
    engine::Transform* rainNode = results[1]->transform()->parent();
    ASSERT_NE(nightNode, rainNode);
    EXPECT_EQ(nightNode->parent(), parent->transform());
    EXPECT_EQ(nightNode->gameObject()->GetComponent<LevelMoodFilteredObject>()->MoodShowFlags, LevelMood::Night);
    // Searching backwards from position 0 can only match at the start, so this checks the name's
    // prefix and leaves its remainder open.
    EXPECT_EQ(nightNode->name().rfind("Filter ", 0), 0u);
    EXPECT_EQ(results[2]->transform()->parent(), parent->transform());
}

TEST_F(MeshBakeryTest, ASlotBeyondItsMeshIsLeftOutAndTheRestOfTheGroupCombined) {
    LogCapture log;
    const auto stone = Named("Stone");
    engine::MeshRenderer* whole = Prop("Wall", {0, 0, 0}, Quads(1), {stone});
    // One sub-mesh but two materials: slot 0 (Moss) is valid, while slot 1 (Stone) points past the
    // mesh. Stone is also the wall's material, so the bad slot falls into a group that has a good
    // entry.
    engine::MeshRenderer* broken = Prop("Broken", {2, 0, 0}, Quads(1), {Named("Moss"), stone});
    const auto results = Bake({whole, broken});
    ASSERT_EQ(results.size(), 2u);
    // The wall was passed first, so result 0 is the Stone group. Four vertices are the wall's
    // alone; result 1 is Moss.
    EXPECT_EQ(results[0]->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices().size(), 4u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Broken either has no meshFilter, no mesh set or more materials"));
}

TEST_F(MeshBakeryTest, SpritesBecomeOneMeshWithFlippedUsMirrored) {
    auto sprite = engine::Sprite::Create("Flower", {100, 100});
    engine::GameObject* left = Make("Flower L");
    auto* a = left->AddComponent<engine::SpriteRenderer>();
    a->sprite = sprite;
    a->SetSharedMaterial(Named("Sprites"));
    engine::GameObject* right = Make("Flower R");
    right->transform()->SetPosition({2, 0, 0});
    auto* b = right->AddComponent<engine::SpriteRenderer>();
    b->sprite = sprite;
    b->flipX = true;
    // Sharing the left sprite's material keeps both sprites in one group; the flip alone must not
    // split them.
    b->SetSharedMaterial(a->sharedMaterial());
    const auto results = Bake({a, b});
    ASSERT_EQ(results.size(), 1u);
    const auto& mesh = results[0]->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_EQ(mesh->uv().size(), 8u);
    EXPECT_FLOAT_EQ(mesh->uv()[0].x, 0.0f);
    // Each sprite contributes four vertices, so index 4 is the flipped sprite's counterpart of
    // index 0. Its u goes from 0 to 1, while its x differs just by the object's offset of 2.
    EXPECT_FLOAT_EQ(mesh->uv()[4].x, 1.0f) << "mirrored";
    EXPECT_FLOAT_EQ(mesh->vertices()[4].x, mesh->vertices()[0].x + 2.0f) << "positions are not";
}

TEST_F(MeshBakeryTest, GroupingUnderACommonParent) {
    // The outcome depends on how many results the bake yields: none gives an empty named node, one
    // is renamed and returned without a wrapper, and several become children of a named node.
    engine::GameObject* empty = TolvanMeshBakery::BakeAndGroupUnderCommonParent({}, parent->transform(), false, false,
                                                                                "Baked", true, "", {});
    EXPECT_EQ(empty->name(), "Baked");
    EXPECT_EQ(empty->transform()->childCount(), 0);
    EXPECT_EQ(empty->transform()->parent(), parent->transform());

    engine::GameObject* single = TolvanMeshBakery::BakeAndGroupUnderCommonParent(
        {Prop("Crate", {0, 0, 0}, Quads(1), {Named("Wood")})}, parent->transform(), false, false, "Crates", true, "", {});
    EXPECT_EQ(single->name(), "Crates");
    EXPECT_NE(single->GetComponent<engine::MeshFilter>(), nullptr) << "the one result itself";

    engine::GameObject* grouped = TolvanMeshBakery::BakeAndGroupUnderCommonParent(
        {Prop("Cart", {0, 0, 0}, Quads(2), {Named("Wood"), Named("Iron")})}, parent->transform(), false, false, "Carts",
        true, "", {});
    EXPECT_EQ(grouped->transform()->childCount(), 2);
}

TEST_F(MeshBakeryTest, AGroupBeyondSixteenBitIndicesGetsThirtyTwoBitOnes) {
    auto big = std::make_shared<engine::Mesh>();
    big->name = "Big";
    std::vector<Vector3> vertices(40000);
    std::vector<int32_t> triangles;
    // The last full triangle starts at 39996 and uses vertices up to 39998, so vertex 39999 stays
    // at its default and belongs to no triangle.
    for (int i = 0; i + 2 < 40000; i += 3) {
        vertices[i] = {static_cast<float>(i), 0, 0};
        vertices[i + 1] = {static_cast<float>(i), 0, 1};
        vertices[i + 2] = {static_cast<float>(i) + 1, 0, 0};
        triangles.insert(triangles.end(), {i, i + 1, i + 2});
    }
    big->SetVertices(vertices);
    big->SetTriangles(triangles);
    const auto grass = Named("Grass");
    // Each meadow's 40000 vertices still fit 16-bit indices; only the sum of 80000 passes 65535.
    // The group must stay a single mesh with wider indices instead of being split.
    const auto results = Bake({Prop("Meadow A", {0, 0, 0}, big, {grass}), Prop("Meadow B", {0, 0, 5}, big, {grass})});
    ASSERT_EQ(results.size(), 1u);
    const auto& mesh = results[0]->GetComponent<engine::MeshFilter>()->sharedMesh();
    EXPECT_GT(mesh->vertices().size(), 65535u);
    EXPECT_EQ(mesh->indexFormat(), engine::IndexFormat::UInt32);
}

}  // namespace
}  // namespace tolvan::testing
