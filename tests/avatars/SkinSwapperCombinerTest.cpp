// Merging a dressed character into one skinned mesh: which renderers take part, the atlas
// and the moved texture coordinates, the bones and their weights, and what the material
// conversion bakes.

#include "avatars/SkinSwapperCombiner.h"

#include <gtest/gtest.h>

#include "avatars/SkinSwapper.h"
#include "engine/math/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

// Builds a character from small skinned quads, merges them and inspects the CombinedMesh child
// that results. The tests enter at two levels: CombineSwapper collects the parts under the
// swapper's object, while CfUnifyVertexColorDiffuse converts one renderer and sub-mesh pair and
// CombineMeshesAndTextures merges such converted pairs. Merged parts follow each other in order,
// four vertices to a quad, so the first part starts at vertex 0 and the second at vertex 4; the
// index checks rest on that. Parts that were merged are switched off, not destroyed.
constexpr const char* kCommon = SkinSwapperCombiner::vertexColorDiffuseShaderName;

class SkinSwapperCombinerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The type is registered before a component of it is added below.
        SkinSwapper::RegisterType();
        root = engine::GameObject::Create("Character");
        swapper = root->AddComponent<SkinSwapper>();
    }
    // The parts and the combined mesh are children of the root, so destroying it removes them too.
    void TearDown() override { engine::Object::DestroyImmediate(root); }

    // A quad part bent by two bones of its own; its weights name the vertex they belong to.
    engine::SkinnedMeshRenderer* Part(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                      std::vector<std::shared_ptr<engine::Material>> materials) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Hung under the character because CombineSwapper is given only the swapper and finds the
        // parts from there.
        object->transform()->SetParent(root->transform(), false);
        auto* renderer = object->AddComponent<engine::SkinnedMeshRenderer>();
        // Bone A gets index 0 and B index 1. No two parts share a bone, so a mix-up between parts
        // shows in the combined list.
        for (const char* bone : {"A", "B"}) {
            engine::GameObject* b = engine::GameObject::Create(name + bone);
            b->transform()->SetParent(object->transform(), false);
            renderer->bones.emplace_back(b->transform());
        }
        renderer->sharedMesh = std::move(mesh);
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }
    static std::shared_ptr<engine::Mesh> SkinnedQuad() {
        // Works on a copy, so the weights are not added to the quad the mesh library hands out.
        auto mesh = std::make_shared<engine::Mesh>(*engine::MeshLibrary::Get("Quad"));
        for (std::size_t v = 0; v < mesh->vertices().size(); ++v) {
            engine::BoneWeight w;
            w.boneIndex0 = 1;
            // The four vertices get 0, 0.1, 0.2 and 0.3. These are marks that tell the vertices
            // apart, not weights that add up to 1.
            w.weight0 = static_cast<float>(v) / 10.0f;
            mesh->boneWeights.push_back(w);
        }
        // One bind pose for each of the two bones Part creates; the two lists are matched by
        // index.
        mesh->bindposes = {engine::Matrix4x4::identity, engine::Matrix4x4::identity};
        return mesh;
    }
    // Each call makes a new material and a new texture, so two parts don't share an atlas entry. A
    // size of 0 leaves the material without a texture.
    static std::shared_ptr<engine::Material> Common(int textureSize = 16) {
        auto material = std::make_shared<engine::Material>(engine::Shader::Find(kCommon));
        if (textureSize > 0) material->SetMainTexture(std::make_shared<engine::Texture2D>(textureSize, textureSize));
        return material;
    }
    // Null when no combined child exists, which is how the test with nothing to combine recognises
    // that nothing was made.
    engine::SkinnedMeshRenderer* Combined() const {
        engine::Transform* child = root->transform()->Find("CombinedMesh");
        return child != nullptr ? child->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    }

    engine::GameObject* root = nullptr;
    SkinSwapper* swapper = nullptr;
};

TEST_F(SkinSwapperCombinerTest, CombinesTheCommonShaderPartsAndLeavesTheOthers) {
    testing::LogCapture log;
    engine::SkinnedMeshRenderer* hair = Part("Hair", SkinnedQuad(), {Common()});
    engine::SkinnedMeshRenderer* body = Part("Body", SkinnedQuad(), {Common(32)});
    auto other = std::make_shared<engine::Material>(engine::Shader::Find("Tolvan/Glass"));
    other->name = "M_Glass";
    // The first material could be combined. The second alone has to keep the renderer out, since a
    // renderer can only be switched off as a whole.
    engine::SkinnedMeshRenderer* glasses = Part("Glasses", SkinnedQuad(), {Common(), other});
    SkinSwapperCombiner::CombineSwapper(*swapper);

    engine::SkinnedMeshRenderer* combined = Combined();
    ASSERT_NE(combined, nullptr);
    EXPECT_FALSE(hair->gameObject()->activeSelf());
    EXPECT_FALSE(body->gameObject()->activeSelf());
    EXPECT_TRUE(glasses->gameObject()->activeSelf()) << "one foreign material keeps the whole renderer out";
    EXPECT_TRUE(log.AnyContains("SkinSwapperCombiner: Can't combine material M_Glass with shader Tolvan/Glass"));
    EXPECT_EQ(combined->sharedMaterial()->name, "VertexColorDiffuse Master Combined");

    const engine::Mesh& mesh = *combined->sharedMesh;
    // Two quads of four vertices; the glasses add none.
    ASSERT_EQ(mesh.vertices().size(), 8u);
    ASSERT_EQ(mesh.boneWeights.size(), 8u);
    ASSERT_EQ(combined->bones.size(), 4u);
    EXPECT_EQ(mesh.bindposes.size(), 4u);
    // Each part's bone 1 becomes its own bone in the combined list.
    EXPECT_EQ(mesh.boneWeights[0].boneIndex0, 1);
    // Vertex 4 is the body's first. Its bone index 1 moves up by the hair's two bones to 3;
    // without that shift the body would bend with the hair.
    EXPECT_EQ(mesh.boneWeights[4].boneIndex0, 3);
    EXPECT_EQ(combined->bones[3].Get(), body->bones[1].Get());
    EXPECT_TRUE(log.AnyContains("BoneWeights: 8"));
    EXPECT_TRUE(log.AnyContains("vertices: 8"));
}

TEST_F(SkinSwapperCombinerTest, TheAtlasHoldsEveryTextureApartAndTheCoordinatesMoveIntoIt) {
    // Two different sizes, so that each part's rectangle can be told by its width.
    Part("Hair", SkinnedQuad(), {Common(64)});
    Part("Body", SkinnedQuad(), {Common(128)});
    SkinSwapperCombiner::CombineSwapper(*swapper);
    engine::SkinnedMeshRenderer* combined = Combined();
    ASSERT_NE(combined, nullptr);
    const auto atlas = std::dynamic_pointer_cast<engine::Texture2D>(combined->sharedMaterial()->mainTexture());
    ASSERT_TRUE(atlas);
    EXPECT_LE(atlas->width(), SkinSwapperCombiner::AtlasSize);
    EXPECT_LE(atlas->height(), SkinSwapperCombiner::AtlasSize);
    const auto& uv = combined->sharedMesh->uv();
    ASSERT_EQ(uv.size(), 8u);
    // Each part's quad spans its rectangle: find both boxes from the moved coordinates.
    auto box = [&](std::size_t first) {
        // Starting with the minimum at 1 and the maximum at 0 works because atlas coordinates lie
        // between 0 and 1, so the first vertex already narrows both.
        float minX = 1, minY = 1, maxX = 0, maxY = 0;
        for (std::size_t i = first; i < first + 4; ++i) {
            minX = std::min(minX, uv[i].x), maxX = std::max(maxX, uv[i].x);
            minY = std::min(minY, uv[i].y), maxY = std::max(maxY, uv[i].y);
        }
        return engine::Rect::MinMaxRect(minX * atlas->width(), minY * atlas->height(), maxX * atlas->width(),
                                        maxY * atlas->height());
    };
    const engine::Rect hair = box(0), body = box(4);
    // The width in pixels equals the texture's own, so the texture went into the atlas unscaled
    // and the quad still covers all of it.
    EXPECT_FLOAT_EQ(hair.width, 64.0f);
    EXPECT_FLOAT_EQ(body.width, 128.0f);
    // One term fits each order of the boxes, and the wrong order gives a negative number. With
    // hair from 0 to 64 and body from 68 to 196, it is max(68 - 64, 0 - 196) = 4.
    const float gapX = std::max(body.x - (hair.x + hair.width), hair.x - (body.x + body.width));
    const float gapY = std::max(body.y - (hair.y + hair.height), hair.y - (body.y + body.height));
    // Being apart along one axis is enough: boxes side by side overlap in height, which makes the
    // other gap negative.
    EXPECT_GE(std::max(gapX, gapY), static_cast<float>(SkinSwapperCombiner::AtlasPadding));
}

TEST_F(SkinSwapperCombinerTest, WeightsFollowTheVerticesASubMeshUses) {
    // Two quads in one mesh, the second as sub-mesh 1; only the second is combined.
    auto mesh = std::make_shared<engine::Mesh>();
    engine::Mesh quad = *engine::MeshLibrary::Get("Quad");
    // The false keeps the quads as separate sub-meshes; merged into one, there would be no
    // sub-mesh 1 to choose.
    mesh->CombineMeshes({{std::make_shared<engine::Mesh>(quad), 0, engine::Matrix4x4::identity},
                         {std::make_shared<engine::Mesh>(quad), 0, engine::Matrix4x4::identity}},
                        false, true);
    for (int v = 0; v < 8; ++v) {
        engine::BoneWeight w;
        // Each weight is its vertex's number, 0 to 7, so a copied weight shows which vertex it
        // came from.
        w.weight0 = static_cast<float>(v);
        mesh->boneWeights.push_back(w);
    }
    engine::SkinnedMeshRenderer* part = Part("Body", mesh, {Common(), Common()});
    // Skips CombineSwapper, which would take both sub-meshes, and passes the second one alone.
    SkinSwapperCombiner::CombineMeshesAndTextures({SkinSwapperCombiner::CfUnifyVertexColorDiffuse({part, 1})}, *swapper);
    engine::SkinnedMeshRenderer* combined = Combined();
    ASSERT_NE(combined, nullptr);
    ASSERT_EQ(combined->sharedMesh->boneWeights.size(), 4u);
    // Sub-mesh 1 uses vertices 4 to 7, so the weights have to be 4, 5, 6 and 7. Copying the first
    // four of the list would give 0 to 3.
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(combined->sharedMesh->boneWeights[k].weight0, 4.0f + k) << k;
}

TEST_F(SkinSwapperCombinerTest, UnskinnedMeshesHangOnTheCombinedObject) {
    testing::LogCapture log;
    auto mesh = std::make_shared<engine::Mesh>(*engine::MeshLibrary::Get("Quad"));
    mesh->name = "PlainQuad";
    engine::SkinnedMeshRenderer* part = Part("Badge", mesh, {Common()});
    SkinSwapperCombiner::CombineSwapper(*swapper);
    engine::SkinnedMeshRenderer* combined = Combined();
    ASSERT_NE(combined, nullptr);
    // Part gave this renderer two bones, yet one arrives: a mesh without weights can't use them,
    // so the combined object's own transform takes their place.
    ASSERT_EQ(combined->bones.size(), 1u);
    EXPECT_EQ(combined->bones[0].Get(), combined->transform());
    // Full weight on that single bone makes the vertices follow the combined object rigidly.
    for (const engine::BoneWeight& w : combined->sharedMesh->boneWeights) EXPECT_FLOAT_EQ(w.weight0, 1.0f);
    EXPECT_TRUE(log.AnyContains("PlainQuad")) << log.Output();
    EXPECT_FALSE(part->gameObject()->activeSelf());
}

TEST_F(SkinSwapperCombinerTest, TheConversionBakesColoursIntoACopyOfTheMesh) {
    struct Case {
        const char* name;
        std::vector<const char*> keywords;
        engine::Color expected;
    };
    // Vertex colour grey (0.5, 0.5, 0.5, 0.5); light colour (1, 0, 0, 0.5); dark (0, 0, 1, 1).
    const Case cases[] = {
        {"blend to white keeps white's alpha", {"TV_VCOLBLEND"}, {0.75f, 0.75f, 0.75f, 1.0f}},
        {"dark to light by red", {"TV_VER2COL"}, {0.5f, 0.0f, 0.5f, 1.0f}},
        {"colour multiply", {"TV_COLOR"}, {0.5f, 0.0f, 0.0f, 0.5f}},
        {"alpha multiply", {"TV_ALPHA"}, {0.5f, 0.5f, 0.5f, 0.25f}},
    };
    // In the dark to light case the vertex's red of 0.5 mixes (0, 0, 1) and (1, 0, 0) half and
    // half into (0.5, 0, 0.5). The alpha stays 1 instead of the 0.75 a mix would give.
    for (const Case& c : cases) {
        auto mesh = SkinnedQuad();
        mesh->SetColors(std::vector<engine::Color>(4, engine::Color(0.5f, 0.5f, 0.5f, 0.5f)));
        auto material = Common();
        // The material properties below are the same in all cases, so the keyword alone decides
        // which of them is baked in.
        for (const char* keyword : c.keywords) material->EnableKeyword(keyword);
        // The colour case multiplies red, green and blue but leaves the vertex alpha at 0.5. The
        // alpha case does the reverse: the colour stays and the alpha becomes 0.5 * 0.5 = 0.25.
        material->SetColor("_Color", engine::Color(1, 0, 0, 0.5f));
        material->SetColor("_ColorDark", engine::Color(0, 0, 1, 1));
        // In the blend case half the vertex colour and half white give 0.5 * 0.5 + 0.5 = 0.75.
        material->SetFloat("_VColorStrength", 0.5f);
        engine::SkinnedMeshRenderer* part = Part("Part", mesh, {material});
        const auto unified = SkinSwapperCombiner::CfUnifyVertexColorDiffuse({part, 0});
        // One vertex is enough to look at, since all four were given the same colour.
        const engine::Color got = unified.UnifiedMesh->colors()[0];
        EXPECT_NEAR(got.r, c.expected.r, 1e-5) << c.name;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5) << c.name;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5) << c.name;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5) << c.name;
        EXPECT_EQ(mesh->colors()[0], engine::Color(0.5f, 0.5f, 0.5f, 0.5f)) << "the part's own mesh is kept";
        EXPECT_TRUE(unified.UnifiedMaterial->IsKeywordEnabled("TV_VALPHA"));
        engine::Object::DestroyImmediate(part->gameObject());
    }
}

TEST_F(SkinSwapperCombinerTest, TilingOrNoTextureRedrawsTheTexture) {
    auto plain = Common(8);
    auto tiled = Common(8);
    // Repeats the texture twice each way. In an atlas, coordinates past 1 would run into a
    // neighbour's pixels, so the repeats have to be drawn into a texture of their own.
    tiled->SetVector("_MainTex_ST", engine::Vector4(2, 2, 0, 0));
    auto bare = Common(0);
    engine::SkinnedMeshRenderer* a = Part("Plain", SkinnedQuad(), {plain});
    engine::SkinnedMeshRenderer* b = Part("Tiled", SkinnedQuad(), {tiled});
    engine::SkinnedMeshRenderer* c = Part("Bare", SkinnedQuad(), {bare});
    // Compares the texture pointers: a plain texture is passed on as the same object, a tiled one
    // is replaced by a new one.
    EXPECT_EQ(SkinSwapperCombiner::CfUnifyVertexColorDiffuse({a, 0}).UnifiedMaterial->mainTexture(), plain->mainTexture());
    EXPECT_NE(SkinSwapperCombiner::CfUnifyVertexColorDiffuse({b, 0}).UnifiedMaterial->mainTexture(), tiled->mainTexture());
    const auto white = std::dynamic_pointer_cast<engine::Texture2D>(
        SkinSwapperCombiner::CfUnifyVertexColorDiffuse({c, 0}).UnifiedMaterial->mainTexture());
    ASSERT_TRUE(white);
    // White leaves the colours it is multiplied with unchanged, so a part without a texture keeps
    // its baked vertex colours.
    EXPECT_EQ(white->GetPixel(0, 0), engine::Color(1, 1, 1, 1));
}

TEST_F(SkinSwapperCombinerTest, NothingToCombineChangesNothing) {
    testing::LogCapture log;
    SkinSwapperCombiner::CombineSwapper(*swapper);
    EXPECT_EQ(Combined(), nullptr);
    // The early exit also has to leave no empty child behind on the character.
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_TRUE(log.AnyContains("SkinSwapperCombiner: Quitting early... nothing to combine"));
}

}  // namespace
}  // namespace tolvan
