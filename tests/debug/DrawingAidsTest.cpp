// The drawing aids, read from the engine's debug-draw records: a template's sprites, meshes
// and colliders drawn under a root matrix, the sprite batches and their 65535-index limit,
// the pooled meshes of the immediate path going back each frame, the screen lines a camera
// draws once, and the navigation mesh coloured by area.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "debug/drawing/DebugGraphics.h"
#include "debug/drawing/DrawNavMeshTest.h"
#include "debug/drawing/DynamicSpriteRenderManager.h"
#include "debug/drawing/PrefabRenderingUtility.h"
#include "debug/drawing/SpriteRenderDataList.h"
#include "engine/EngineTestSupport.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "support/LogCapture.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan::testing {
namespace {

using engine::DebugDraw;
using engine::GameObject;

// The tests tell draws apart by this name. Each call makes a new object, so two materials with the
// same name are equal in name but not in identity.
std::shared_ptr<engine::Material> NamedMaterial(const std::string& name) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Tolvan/Vertex Color Diffuse"));
    material->name = name;
    return material;
}

// Every sub-mesh holds the same triangle, because the tests using it look at how many sub-meshes
// are drawn and not at their shape.
std::shared_ptr<engine::Mesh> MeshWithSubMeshes(int count) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    for (int i = 0; i < count; ++i) mesh->SetTriangles({0, 1, 2}, i);
    return mesh;
}

// The sprite manager, the queued lines and the navigation helper are reached statically and
// outlive a test, so the fixture clears them on both sides of each one.
class DrawingAidsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DynamicSpriteRenderManager::Instance().Reset();
        DebugGraphics::lines.clear();
        // The current helper is set aside and replaced by none, so a test starts without a
        // navigation mesh; TearDown puts the old one back.
        savedHelper = Game::NavMeshHelper();
        Game::NavMeshHelper().reset();
    }
    void TearDown() override {
        DynamicSpriteRenderManager::Instance().Reset();
        DebugGraphics::lines.clear();
        Game::NavMeshHelper() = savedHelper;
        EngineTest::TearDown();
    }
    std::shared_ptr<NavMeshHelper> savedHelper;
    // A new sprite and a new texture on each call, the texture named "atlas" each time. The 100 x
    // 200 rectangle with its pivot at half the width and the bottom edge gives a quad from -0.5 to
    // 0.5 across and from 0 to 2 upwards.
    engine::SpriteRef Sprite() const {
        engine::SpriteRef sprite = engine::Sprite::Create("leaf", {100, 200}, {0.5f, 0.0f});
        sprite->texture = std::make_shared<engine::Texture2D>(4, 4);
        sprite->texture->name = "atlas";
        return sprite;
    }
};

TEST_F(DrawingAidsTest, EachSharedMaterialOfASpriteRendererDrawsTheSpriteOnceUnderTheRootMatrix) {
    GameObject* preview = GameObject::Create("Preview");
    auto* renderer = GameObject::Create("Leaf", preview->transform())->AddComponent<engine::SpriteRenderer>();
    renderer->transform()->SetLocalPosition({2, 0, 0});
    renderer->sprite = Sprite();
    // Two materials on one renderer mean two draws of the same sprite, in the order of the list.
    renderer->SetSharedMaterials({NamedMaterial("a"), NamedMaterial("b")});
    // This renderer has a sprite but its object is switched off, so the draw count below must stay
    // at two.
    GameObject* inactive = GameObject::Create("Off", preview->transform());
    inactive->AddComponent<engine::SpriteRenderer>()->sprite = Sprite();
    inactive->SetActive(false);

    PrefabRenderingUtility::DrawSpriteRenderer(*preview, engine::Matrix4x4::Translate({0, 0, 10}));
    const auto& meshes = DebugDraw::Meshes();
    ASSERT_EQ(meshes.size(), 2u);
    EXPECT_EQ(meshes[0].material->name, "a");
    EXPECT_EQ(meshes[1].material->name, "b");
    // A sprite's quad is two triangles, hence six indices.
    EXPECT_EQ(meshes[0].indexCount, 6u);
    EXPECT_EQ(meshes[0].mainTexture, renderer->sprite->texture);
    // The quad of 1 x 2 units, pivot at its lower middle, moved by both matrices.
    const auto& vertices = meshes[0].mesh->vertices();
    ASSERT_EQ(vertices.size(), 4u);
    // The left edge at -0.5 plus the child's offset of 2 gives 1.5. The top stays at 2, and the
    // depth of 10 comes from the root matrix alone.
    EXPECT_FLOAT_EQ(vertices[0].x, 1.5f);
    EXPECT_FLOAT_EQ(vertices[3].y, 2.0f);
    EXPECT_FLOAT_EQ(vertices[3].z, 10.0f);
}

TEST_F(DrawingAidsTest, MissingMaterialsAndSpritesAreWarnedOfOnlyOnTheDrawingPath) {
    LogCapture log;
    // Each call lacks one thing, so each gives its own warning: first the material with a good
    // sprite, then the sprite with a good material.
    DynamicSpriteRenderManager::DrawSprite(nullptr, nullptr, Sprite(), engine::Color::white, {});
    DynamicSpriteRenderManager::DrawSprite(nullptr, NamedMaterial("a"), nullptr, engine::Color::white, {});
    EXPECT_EQ(log.Messages(engine::LogType::Warning),
              (std::vector<std::string>{"Trying to render null material. Check your asset!",
                                        "Trying to render null sprite. Check your asset!"}));
    log.Clear();
    // The gizmo path takes the same missing sprite but returns without a word. The log was cleared
    // first so that the earlier warnings do not count.
    DynamicSpriteRenderManager::DrawSpriteGizmos(NamedMaterial("a"), nullptr, engine::Color::white, {});
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(DebugDraw::Meshes().empty());
}

TEST_F(DrawingAidsTest, TheImmediatePathsMeshesGoBackToThePoolEachFrame) {
    // Five frames of three sprites make fifteen draws. If the meshes were not handed back, the
    // pool would have grown to fifteen.
    for (int frame = 0; frame < 5; ++frame) {
        for (int i = 0; i < 3; ++i)
            DynamicSpriteRenderManager::DrawSprite(nullptr, NamedMaterial("a"), Sprite(), engine::Color::white, {});
        Step();
    }
    auto& pool = DynamicSpriteRenderManager::meshCache();
    // The sum is compared because a mesh may be in use or waiting in the pool at this moment; the
    // total is the number ever made and kept.
    EXPECT_EQ(pool.GetUsedCount() + pool.GetPooledCount(), 3) << "three meshes serve every frame";
}

TEST_F(DrawingAidsTest, MeshRenderersDrawTheLargerCountOfSubMeshesAndMaterials) {
    // One row gives the two counts, the draws expected in order, and whether the mismatch is to be
    // logged.
    struct Case {
        int subMeshes;
        int materials;
        std::vector<std::pair<std::string, int>> draws;  // material, sub-mesh
        bool mismatch;
    };
    // The larger count sets the number of draws. With three sub-meshes and one material, m0 serves
    // all three; with one sub-mesh and two materials, sub-mesh 0 is drawn twice. When the counts
    // agree, they pair up one to one.
    const std::vector<Case> cases = {{3, 1, {{"m0", 0}, {"m0", 1}, {"m0", 2}}, true},
                                     {1, 2, {{"m0", 0}, {"m1", 0}}, true},
                                     {2, 2, {{"m0", 0}, {"m1", 1}}, false}};
    for (const Case& c : cases) {
        GameObject* object = GameObject::Create("House");
        GameObject* part = GameObject::Create("Roof", object->transform());
        part->AddComponent<engine::MeshFilter>()->SetSharedMesh(MeshWithSubMeshes(c.subMeshes));
        std::vector<std::shared_ptr<engine::Material>> materials;
        for (int i = 0; i < c.materials; ++i) materials.push_back(NamedMaterial("m" + std::to_string(i)));
        part->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(materials);
        LogCapture log;
        // A frame passes before drawing, so the draw records of the row before are gone and the
        // exact comparison below sees this row alone.
        Step();
        PrefabRenderingUtility::DrawMeshRenderer(*object, engine::Matrix4x4::identity);
        std::vector<std::pair<std::string, int>> drawn;
        for (const engine::MeshDrawRecord& draw : DebugDraw::Meshes()) drawn.emplace_back(draw.material->name, draw.subMesh);
        EXPECT_EQ(drawn, c.draws) << c.subMeshes << " x " << c.materials;
        // The mismatch is logged as a plain entry and not as an error, and the draws still happen.
        // The text names the root object first and then the part.
        const std::string mismatch = "Submesh and material count mismatch? (SM: " + std::to_string(c.subMeshes) +
                                     " - Mat: " + std::to_string(c.materials) + ") Fix me: House Part: Roof";
        EXPECT_EQ(log.Contains(engine::LogType::Log, mismatch), c.mismatch) << c.subMeshes << " x " << c.materials;
        engine::Object::DestroyImmediate(object);
    }

    GameObject* empty = GameObject::Create("Empty");
    // The filter is left without a mesh. The object is both the root and the part here, which is
    // why its name appears twice in the message.
    empty->AddComponent<engine::MeshFilter>();
    empty->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(NamedMaterial("m"));
    LogCapture log;
    Step();
    PrefabRenderingUtility::DrawMeshRenderer(*empty, engine::Matrix4x4::identity);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Empty mesh in meshFilter! Fix me: Empty Part: Empty"));
    EXPECT_TRUE(DebugDraw::Meshes().empty());
}

TEST_F(DrawingAidsTest, CollidersBecomeInvisibleOverlayShapesAndSlowOrUnknownOnesAreReported) {
    GameObject* object = GameObject::Create("Tree");
    GameObject::Create("Ball", object->transform())->AddComponent<engine::SphereCollider>()->SetRadius(2.0f);
    GameObject::Create("Box", object->transform())->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 3});
    GameObject::Create("Pill", object->transform())->AddComponent<engine::CapsuleCollider>();
    GameObject::Create("Trunk", object->transform())->AddComponent<engine::MeshCollider>();
    LogCapture log;
    // The overlays come in the order of the children: the ball, then the box. The capsule and the
    // mesh collider add no shape.
    PrefabRenderingUtility::DrawColliderGizmos(*object, engine::Matrix4x4::identity);
    const auto& overlays = DebugDraw::Overlays();
    ASSERT_EQ(overlays.size(), 2u) << "the capsule adds nothing";
    EXPECT_EQ(overlays[0].shape, engine::OverlayRecord::Shape::Sphere);
    EXPECT_FLOAT_EQ(overlays[0].radius, 2.0f);
    EXPECT_EQ(overlays[1].shape, engine::OverlayRecord::Shape::Box);
    // The overlay uses the utility's own invisible colour, so it is recorded with its shape and
    // size but is not meant to be seen.
    EXPECT_EQ(overlays[0].color, PrefabRenderingUtility::InvisibleColor);
    // The whole list of errors is compared, so this also shows that the capsule is passed over
    // without an error.
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              (std::vector<std::string>{"DrawColliderGizmos: Some prefab uses a meshCollider! This is slow! FixMe: Trunk"}));
}

TEST_F(DrawingAidsTest, ABatchTakesSpritesUpTo65535IndicesAndEmptyingReusesTheBatches) {
    SpriteRenderDataList list(NamedMaterial("a"), nullptr);
    // A new list already has one batch, and it is filled by hand to just below the limit. 65000 +
    // 535 is exactly 65535 and still fits, while 65000 + 536 is 65536 and does not.
    list.renderList[0].indices.assign(65000, 0);
    EXPECT_EQ(&list.GetRenderList(535), &list.renderList[0]);
    // A new batch may move the list, so each batch is looked up after the call that made it.
    const SpriteRenderData* next = &list.GetRenderList(536);
    EXPECT_EQ(next, &list.renderList[1]) << "the sprite starts the next batch";
    EXPECT_EQ(list.renderList.size(), 2u);
    // 70000 indices exceed the limit even in an empty batch, so the limit cannot be met. The
    // sprite gets a batch of its own, the third.
    const SpriteRenderData* oversized = &list.GetRenderList(70000);
    EXPECT_EQ(oversized, &list.renderList[2]) << "even an oversized sprite gets a batch";

    // Emptying keeps the three batches in the list and starts again from the first, so later
    // frames reuse them.
    list.Invalidate();
    EXPECT_EQ(list.currentRenderDataIndex, 0);
    for (int i = 0; i < 3; ++i) list.AddSprite(*Sprite(), engine::Color::white, engine::Matrix4x4::identity);
    EXPECT_EQ(list.renderList.size(), 3u) << "no new batch while the first has room";
    // Three sprites of six indices each.
    EXPECT_EQ(list.renderList[0].indices.size(), 18u);
    // Index 6 is the first one of the second sprite. The first sprite added four vertices, so the
    // second one's vertex 0 becomes 4; without the shift it would draw the first quad again.
    EXPECT_EQ(list.renderList[0].indices[6], 4) << "indices shift by the vertices before";
    list.Draw();
    ASSERT_EQ(DebugDraw::Meshes().size(), 1u) << "empty batches draw nothing";
    EXPECT_EQ(DebugDraw::Meshes()[0].indexCount, 18u);
}

TEST_F(DrawingAidsTest, BatchedSpritesAreKeyedByMaterialAndTexture) {
    DynamicSpriteRenderManager& manager = DynamicSpriteRenderManager::Instance();
    const auto a = NamedMaterial("a");
    // The two calls pass different sprites with different texture objects, yet they share a batch,
    // because the key is built from names: the material's, an underscore and the texture's, here
    // "a_atlas".
    manager.DrawSpriteInternalBatched(a, *Sprite(), engine::Color::white, engine::Matrix4x4::identity);
    manager.DrawSpriteInternalBatched(a, *Sprite(), engine::Color::white, engine::Matrix4x4::identity);
    manager.DrawSpriteInternalBatched(NamedMaterial("b"), *Sprite(), engine::Color::white, engine::Matrix4x4::identity);
    ASSERT_EQ(manager.renderData.size(), 2u);
    // Twelve indices are two sprites of six; the sprite with material "b" went into the other
    // entry.
    EXPECT_EQ(manager.renderData.at("a_atlas")->renderList[0].indices.size(), 12u);
}

TEST_F(DrawingAidsTest, TheFirstCameraToRenderDrawsTheQueuedScreenLinesOnce) {
    auto* first = GameObject::Create("Cam1")->AddComponent<engine::Camera>();
    first->gameObject()->AddComponent<DebugGraphics>();
    auto* second = GameObject::Create("Cam2")->AddComponent<engine::Camera>();
    // Cameras render in rising order of depth, so this one comes after the first and finds the
    // queue already empty.
    second->depth = 1.0f;
    second->gameObject()->AddComponent<DebugGraphics>();
    // Lines are queued statically, without naming a camera, and wait there until a camera with the
    // component renders.
    DebugGraphics::DrawScreenLine({0, 0}, {1, 1});
    DebugGraphics::DrawScreenLine({0, 1}, {1, 0});
    Step();
    // Two lines give two shapes. If each camera drew the queue there would be four.
    ASSERT_EQ(DebugDraw::ImmediateShapes().size(), 2u);
    EXPECT_TRUE(DebugDraw::ImmediateShapes()[0].screen);
    EXPECT_EQ(DebugDraw::ImmediateShapes()[0].color, engine::Color::red);
    EXPECT_TRUE(DebugGraphics::lines.empty());
}

TEST_F(DrawingAidsTest, TheNavigationMeshIsDrawnInTheColourOfEachTrianglesArea) {
    auto* camera = GameObject::Create("Cam")->AddComponent<engine::Camera>();
    auto* draw = camera->gameObject()->AddComponent<DrawNavMeshTest>();
    // The fixture removed the helper, so this frame checks that the component copes with having
    // none.
    Step();
    EXPECT_TRUE(DebugDraw::ImmediateShapes().empty()) << "nothing before the triangulation";
    Game::NavMeshHelper() = std::make_shared<NavMeshHelper>();
    // Triangulations are kept per layer, and only layer 2 is filled here.
    NavMeshHelper::PerLayer<engine::NavMeshTriangulation> layers;
    layers[2].vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}};
    // Nine indices make three triangles: (0, 1, 2), (1, 3, 2) and (0, 1, 9). There are four
    // vertices, so index 9 names none and the third triangle must be dropped.
    layers[2].indices = {0, 1, 2, 1, 3, 2, 0, 1, 9};
    // One area per triangle and not per vertex, in the order of the triangles.
    layers[2].areas = {0, 1, 4};
    Game::NavMeshHelper()->CurrentTriangulations = layers;
    draw->LayerToVisualize = 2;
    Step();
    const auto& triangles = DebugDraw::ImmediateShapes();
    ASSERT_EQ(triangles.size(), 2u) << "a triangle naming a missing vertex is left out";
    // Area 0 and area 1 differ in red alone, 51 against 151, so a mix-up of the two triangles'
    // areas would show.
    EXPECT_EQ(triangles[0].color, engine::Color32(51, 153, 255, 150).ToColor());
    EXPECT_EQ(triangles[1].color, engine::Color32(151, 153, 255, 150).ToColor());
    // No triangle here has area 7, so the colour function is asked directly.
    EXPECT_EQ(DrawNavMeshTest::AreaColor(7), engine::Color32(51, 153, 55, 150).ToColor());
    // Nothing was filled in for layer 9, so the next frame draws nothing although the helper and
    // layer 2 are still there.
    draw->LayerToVisualize = 9;
    Step();
    EXPECT_TRUE(DebugDraw::ImmediateShapes().empty());
}

}  // namespace
}  // namespace tolvan::testing
