// Renderers: exact world bounds under rotation, scale and parents; materials shared versus
// the per-renderer copy; property blocks; templates naming meshes and materials.

#include "engine/render/Renderer.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"

namespace tolvan::engine::testing {
namespace {

using ::tolvan::testing::LogCapture;

// Compares centre and size one axis at a time, with room for rounding in the rotations. The text
// in where names the case, since a single test checks many bounds.
void ExpectBounds(const Bounds& actual, const Vector3& center, const Vector3& size, const char* where) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual.center[i], center[i], 1e-5f) << where << " centre " << i;
        EXPECT_NEAR(actual.size()[i], size[i], 1e-5f) << where << " size " << i;
    }
}

// A box from (0, 0, 0) to (2, 1, 4): off-centre, so the centre moves with the rotation too.
std::shared_ptr<Mesh> OffsetBox() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, {0, 0, 4}, {2, 0, 4}, {2, 1, 4}, {0, 1, 4}});
    // The two end faces are enough, because together they use all eight corners.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6});
    mesh->RecalculateBounds();
    return mesh;
}

class RendererTest : public EngineTest {
protected:
    // The renderer has no mesh of its own and takes the one in the MeshFilter on the same object.
    // The mesh may be null, which gives an object with nothing to draw.
    MeshRenderer* MakeMeshRenderer(std::shared_ptr<Mesh> mesh, const char* name = "Box") {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        return object->AddComponent<MeshRenderer>();
    }
};

TEST_F(RendererTest, WorldBoundsHoldTheEightMovedCornersExactly) {
    MeshRenderer* renderer = MakeMeshRenderer(OffsetBox());
    ExpectBounds(renderer->bounds(), {1, 0.5f, 2}, {2, 1, 4}, "unmoved");

    Transform* t = renderer->transform();
    t->SetPosition({10, 0, 0});
    t->SetRotation(Quaternion::Euler(0, 90, 0));  // +X → -Z, +Z → +X
    // Scale applies before rotation, so it works along the box's own axes: 2 × 1, 1 × 2 and 4 ×
    // 0.5 make a cube of side 2. After the turn x runs from 10 to 12 and z from -2 to 0, which
    // gives the centre (11, 1, -1).
    t->SetLocalScale({1, 2, 0.5f});
    // Scaled box (0..2, 0..2, 0..2), turned: x' = z, z' = -x.
    ExpectBounds(renderer->bounds(), {11, 1, -1}, {2, 2, 2}, "turned a quarter and scaled");

    // 45° about Y: the scaled 2×2 footprint becomes a diamond 2√2 across.
    t->SetRotation(Quaternion::Euler(0, 45, 0));
    // With x and z from 0 to 2, the turned x is (x + z) / √2, from 0 to 2√2, and the turned z is
    // (z - x) / √2, from -√2 to √2. The centre therefore moves by √2 along x and returns to 0
    // along z.
    const float diagonal = 2.0f * std::sqrt(2.0f);
    ExpectBounds(renderer->bounds(), {10 + std::sqrt(2.0f), 1, 0}, {diagonal, 2, diagonal}, "turned 45°");

    // Under a mirrored, scaled parent.
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale({-2, 1, 1});
    // False keeps the local values instead of the world placement. The lines below then reset
    // them, so only the parent's scale is left to act.
    t->SetParent(parent->transform(), false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(Quaternion::identity);
    t->SetLocalScale({1, 1, 1});
    // x from 0 to 2 becomes -4 to 0. The size must still come out as a positive 4, so minimum and
    // maximum have to be taken again after the mirroring.
    ExpectBounds(renderer->bounds(), {-2, 0.5f, 2}, {4, 1, 4}, "mirrored parent");
    EXPECT_EQ(renderer->layer(), 0);
    // Layers are bits of a 32-bit mask, so 31 is the highest. The renderer reports its object's
    // layer and follows a later change.
    renderer->gameObject()->SetLayer(31);
    EXPECT_EQ(renderer->layer(), 31);
}

TEST_F(RendererTest, BoundsWithoutMeshOrWithAPlacementThatIsNotFinite) {
    MeshRenderer* renderer = MakeMeshRenderer(nullptr);
    renderer->transform()->SetPosition({1, 2, 3});
    // The position is still used without a mesh, so the bounds are an empty box at the object and
    // not at the origin.
    ExpectBounds(renderer->bounds(), {1, 2, 3}, {0, 0, 0}, "no mesh: a point at the object");

    renderer->GetComponent<MeshFilter>()->SetSharedMesh(MeshLibrary::Get("Cube"));
    renderer->transform()->SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    LogCapture log;
    // One NaN coordinate gives default bounds and one error, instead of NaN that would spread into
    // later comparisons.
    EXPECT_EQ(renderer->bounds(), Bounds());
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

TEST_F(RendererTest, SkinnedBoundsFollowTheRootBone) {
    GameObject* object = GameObject::Create("Body");
    auto* skinned = object->AddComponent<SkinnedMeshRenderer>();
    skinned->sharedMesh = OffsetBox();
    GameObject* hips = GameObject::Create("Hips", object->transform());
    hips->transform()->SetLocalPosition({0, 5, 0});
    ExpectBounds(skinned->bounds(), {1, 0.5f, 2}, {2, 1, 4}, "own transform without a root bone");
    // The mesh's box is now placed by the bone and no longer by the object. The bone stands 5
    // higher, so the centre moves from y 0.5 to 5.5.
    skinned->rootBone = hips->transform();
    skinned->bones = {hips->transform()};
    ExpectBounds(skinned->bounds(), {1, 5.5f, 2}, {2, 1, 4}, "the root bone's space");
    // Bounds set by hand replace the mesh's own and are also placed by the root bone, hence the
    // centre at y 5.
    skinned->SetLocalBounds(Bounds({0, 0, 0}, {1, 1, 1}));
    ExpectBounds(skinned->bounds(), {0, 5, 0}, {1, 1, 1}, "set local bounds");
    // With the bone gone the object's own transform, at the origin, places the box again. The
    // bounds set by hand stay in use.
    Object::DestroyImmediate(hips);
    ExpectBounds(skinned->bounds(), {0, 0, 0}, {1, 1, 1}, "a destroyed root bone falls back");
}

TEST_F(RendererTest, SpriteBoundsComeFromSizePivotAndPixelsPerUnit) {
    auto texture = std::make_shared<Texture2D>(256, 128);
    texture->name = "atlas";
    GameObject* object = GameObject::Create("Sprite");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    // 200 × 100 pixels at 100 pixels per unit make 2 × 1 units. With the pivot at the bottom left
    // the sprite reaches from the object to (2, 1), so its centre is (1, 0.5).
    renderer->sprite = Sprite::Create(texture, Rect(0, 0, 200, 100), Vector2(0, 0), 100);
    ASSERT_NE(renderer->sprite, nullptr);
    ExpectBounds(renderer->bounds(), {1, 0.5f, 0}, {2, 1, 0}, "pivot at the bottom left");
    // The flip turns about the pivot and not about the sprite's middle, so the centre moves from x
    // 1 to x -1.
    renderer->flipX = true;
    ExpectBounds(renderer->bounds(), {-1, 0.5f, 0}, {2, 1, 0}, "mirrored about the pivot");

    LogCapture log;
    // Starts at x 100 and is 200 wide, so it ends at 300, past the texture's 256. This and the two
    // calls below each return null and log one error.
    EXPECT_EQ(Sprite::Create(texture, Rect(100, 0, 200, 100), Vector2(0.5f, 0.5f)), nullptr) << "outside";
    EXPECT_EQ(Sprite::Create(texture, Rect(0, 0, 0, 100), Vector2(0.5f, 0.5f)), nullptr) << "no area";
    EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1), Vector2(0.5f, 0.5f)), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 3u);
}

TEST_F(RendererTest, MaterialMakesOneCopyAndLeavesTheSharedMaterialAlone) {
    auto shared = std::make_shared<Material>("Tolvan/Vertex Color Diffuse Alpha");
    shared->name = "Crate";
    shared->SetColor(Color::red);
    MeshRenderer* first = MakeMeshRenderer(MeshLibrary::Get("Cube"), "First");
    MeshRenderer* second = MakeMeshRenderer(MeshLibrary::Get("Cube"), "Second");
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);

    // The first call of material() copies the shared material, puts the copy in the slot and marks
    // the slot as owned. Later calls find the mark and return the same copy.
    std::shared_ptr<Material> own = first->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name, "Crate (Instance)");
    EXPECT_EQ(own->color(), Color::red) << "the copy starts with the shared values";
    EXPECT_EQ(first->material(), own) << "kept: no second copy";
    EXPECT_EQ(first->sharedMaterial(), own) << "the slot now holds the copy";
    EXPECT_TRUE(first->OwnsMaterial(0));

    own->SetColor(Color::blue);
    // Keywords belong to the copy just as colours do; if the two materials shared the set, the
    // change would show on every user of the shared one.
    own->EnableKeyword("TV_TINT");
    EXPECT_EQ(shared->color(), Color::red);
    EXPECT_FALSE(shared->IsKeywordEnabled("TV_TINT"));
    EXPECT_EQ(second->sharedMaterial(), shared) << "the other renderer still shares";

    // Assigning a shared material again drops the copy; the next access copies anew.
    first->SetSharedMaterial(shared);
    EXPECT_FALSE(first->OwnsMaterial(0));
    // The test still holds the old copy, so the new one cannot have been given the same address,
    // and unequal pointers really mean a new material.
    EXPECT_NE(first->material(), own);

    // A copy of the object copies the slots, not the ownership.
    GameObject* clone = Object::Instantiate(first->gameObject());
    auto* cloned = clone->GetComponent<MeshRenderer>();
    // Both objects now point at the copy that first owns.
    EXPECT_EQ(cloned->sharedMaterial(), first->sharedMaterial());
    EXPECT_FALSE(cloned->OwnsMaterial(0));
    // Because the clone does not own what is in its slot, asking for its material makes a further
    // copy. Changing that one leaves the first object alone.
    EXPECT_NE(cloned->material(), first->sharedMaterial());
}

TEST_F(RendererTest, MaterialsCopiesEverySlotOnce) {
    auto a = std::make_shared<Material>("Standard");
    MeshRenderer* renderer = MakeMeshRenderer(MeshLibrary::Get("Cube"));
    // The same material stands in two slots with an empty one between them, to show that copies
    // are made per slot and not per material.
    renderer->SetSharedMaterials({a, nullptr, a});
    const auto own = renderer->materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0], a);
    EXPECT_EQ(own[1], nullptr) << "an empty slot stays empty";
    EXPECT_NE(own[2], own[0]) << "each slot gets its own copy";
    // A second call returns the same three pointers, so reading the list again makes no new
    // copies.
    EXPECT_EQ(renderer->materials(), own);
    // SetMaterial differs from SetSharedMaterial in who owns the result: the slot counts as owned
    // from the start, so the getter returns this very material.
    renderer->SetMaterial(a);
    EXPECT_EQ(renderer->material(), a) << "a material given as the renderer's own is not copied";
}

TEST_F(RendererTest, PropertyBlocksAreStoredPerRendererAndPerSlot) {
    MeshRenderer* renderer = MakeMeshRenderer(MeshLibrary::Get("Cube"));
    renderer->SetSharedMaterials({std::make_shared<Material>("Standard"), std::make_shared<Material>("Standard")});
    EXPECT_FALSE(renderer->HasPropertyBlock());

    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::green);
    // The renderer stores a copy of the block, so the caller can go on using its own for other
    // renderers.
    renderer->SetPropertyBlock(&block);
    block.SetFloat("_Size", 2);  // after setting: not seen until set again
    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Color"), Color::green);
    EXPECT_FALSE(read.HasProperty("_Size"));

    MaterialPropertyBlock replacing;
    replacing.SetFloat("_Size", 3);
    renderer->SetPropertyBlock(&replacing);
    // The same read object is filled again. That _Color is gone shows both that the renderer's
    // block was replaced and that the getter does not merge into what read held before.
    renderer->GetPropertyBlock(read);
    EXPECT_FALSE(read.HasProperty("_Color")) << "a new block replaces the old one";
    EXPECT_EQ(read.GetFloat("_Size"), 3.0f);

    MaterialPropertyBlock slot;
    slot.SetTexture("_SecondaryTex", std::make_shared<Texture2D>(4, 4));
    renderer->SetPropertyBlock(&slot, 1);
    renderer->GetPropertyBlock(read, 1);
    EXPECT_NE(read.GetTexture("_SecondaryTex"), nullptr);
    // Slot 0 has no block of its own. The getter reports that as empty and falls back neither to
    // slot 1's block nor to the renderer-wide one, which is still set.
    renderer->GetPropertyBlock(read, 0);
    EXPECT_TRUE(read.isEmpty());
    {
        LogCapture log;
        // Two materials make slots 0 and 1, so 2 is the first index out of range and is refused
        // with an error.
        renderer->SetPropertyBlock(&slot, 2);
        EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    }
    // A null block clears only the place it is set on. The renderer-wide block and the one for
    // slot 1 both have to go before HasPropertyBlock turns false.
    renderer->SetPropertyBlock(nullptr);
    renderer->SetPropertyBlock(nullptr, 1);
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

// A copy of the object takes the renderer's property blocks as they are, whichever it has,
// and never the ownership of a material.
TEST_F(RendererTest, ACopyTakesThePropertyBlocksButNotTheOwnMaterials) {
    // Each row says what the original gets before it is copied. The expected values are worked out
    // from the same flags, so a new row needs no further checks.
    struct Case {
        const char* name;
        bool wholeBlock;
        bool slotBlock;
        bool ownMaterial;
    };
    const Case cases[] = {{"nothing of its own", false, false, false},
                          {"a renderer-wide block", true, false, false},
                          {"a block for slot 1", false, true, false},
                          {"both blocks and an own material", true, true, true},
                          {"an own material only", false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshRenderer* original = MakeMeshRenderer(MeshLibrary::Get("Cube"));
        original->SetSharedMaterials({std::make_shared<Material>("Standard"), std::make_shared<Material>("Standard")});
        MaterialPropertyBlock block;
        block.SetColor("_Color", Color::green);
        if (c.wholeBlock) original->SetPropertyBlock(&block);
        MaterialPropertyBlock slot;
        slot.SetFloat("_Size", 4);
        if (c.slotBlock) original->SetPropertyBlock(&slot, 1);
        // Called only for its effect: the first access makes slot 0 an owned copy.
        if (c.ownMaterial) original->material();

        auto* copy = Object::Instantiate(original->gameObject())->GetComponent<MeshRenderer>();
        ASSERT_NE(copy, nullptr);
        // True when a block is stored in either place, renderer-wide or for a slot.
        EXPECT_EQ(copy->HasPropertyBlock(), c.wholeBlock || c.slotBlock);
        MaterialPropertyBlock read;
        copy->GetPropertyBlock(read);
        // Tests the flag in both directions, so a slot's block that leaked into the renderer-wide
        // one would fail here as well.
        EXPECT_EQ(read.HasProperty("_Color"), c.wholeBlock);
        copy->GetPropertyBlock(read, 1);
        EXPECT_EQ(read.HasProperty("_Size"), c.slotBlock);
        EXPECT_EQ(original->OwnsMaterial(0), c.ownMaterial);
        EXPECT_FALSE(copy->OwnsMaterial(0));
        // The copy points at the very material the original holds in slot 0, even when that is the
        // original's own.
        EXPECT_EQ(copy->sharedMaterial(), original->sharedMaterial());
    }
}

TEST_F(RendererTest, TemplatesNameBuiltInAndInlineMeshesAndShareTheirMaterials) {
    // Wood is described in full once, on the crate, and the ramp refers to it by name alone. The
    // ramp's mesh is given inline, without normals.
    const Template t = Template::Parse(R"({"name": "Crate",
        "transform": {"position": [0, 1, 0], "euler": [0, 90, 0], "scale": [2, 1, 1]},
        "components": [
          {"$type": "Engine.MeshFilter", "mesh": "Cube"},
          {"$type": "Engine.MeshRenderer", "sortingOrder": 3,
           "materials": [{"name": "Wood", "shader": "Tolvan/Vertex Color Diffuse Alpha", "keywords": ["TV_TINT"],
                          "floats": {"_Size": 2}, "colors": {"_Color": "#FF0000"}, "enableInstancing": true}]}],
        "children": [{"name": "Ramp", "components": [
          {"$type": "Engine.MeshFilter", "mesh": {"name": "Ramp", "vertices": [[0,0,0],[0,0,3],[1,2,3]],
                                                  "triangles": [0,1,2]}},
          {"$type": "Engine.MeshRenderer", "materials": ["Wood"]}]}]})");
    GameObject* crate = t.Instantiate();
    auto* renderer = crate->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The scale doubles the unit cube along its own x axis and the quarter turn about Y lays that
    // axis along z, so the size is (1, 1, 2).
    ExpectBounds(renderer->bounds(), {0, 1, 0}, {1, 1, 2}, "the cube turned a quarter");
    EXPECT_EQ(renderer->sortingOrder, 3);
    std::shared_ptr<Material> wood = renderer->sharedMaterial();
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->name, "Wood");
    EXPECT_EQ(wood->shader(), Shader::Find("Tolvan/Vertex Color Diffuse Alpha"));
    EXPECT_TRUE(wood->IsKeywordEnabled("TV_TINT"));
    EXPECT_EQ(wood->GetFloat("_Size"), 2.0f);
    EXPECT_EQ(wood->color(), Color::red);
    EXPECT_TRUE(wood->enableInstancing);

    auto* ramp = crate->transform()->Find("Ramp")->gameObject()->GetComponent<MeshRenderer>();
    ASSERT_NE(ramp->mesh(), nullptr);
    EXPECT_EQ(ramp->mesh()->name, "Ramp");
    EXPECT_EQ(ramp->mesh()->normals().size(), 3u) << "computed when not given";
    EXPECT_EQ(ramp->sharedMaterial()->name, "Wood");

    // A second object from the same template gets the same Wood, not an equal one, so a change to
    // that shared material shows on both.
    GameObject* again = t.Instantiate();
    EXPECT_EQ(again->GetComponent<MeshRenderer>()->sharedMaterial(), wood) << "copies share the material";
    EXPECT_EQ(again->GetComponent<MeshFilter>()->sharedMesh(), MeshLibrary::Get("Cube"));
}

TEST_F(RendererTest, TemplatesWithUnknownOrBrokenMeshesStillBuild) {
    LogCapture log;
    // One mesh names no built-in and the other has two vertices but a triangle that uses index 5.
    // Neither may stop the objects around them from being built.
    const Template t = Template::Parse(R"({"name": "Broken", "components": [
          {"$type": "Engine.MeshFilter", "mesh": "Teapot"}, {"$type": "Engine.MeshRenderer"}],
        "children": [{"name": "Bad", "components": [
          {"$type": "Engine.MeshFilter", "mesh": {"vertices": [[0,0,0],[1,0,0]], "triangles": [0,1,5]}},
          {"$type": "Engine.MeshRenderer"}]}]})");
    GameObject* object = t.Instantiate();
    ASSERT_NE(object, nullptr);
    // An unknown name leaves the filter without a mesh, and the renderer then reports bounds of no
    // size.
    EXPECT_EQ(object->GetComponent<MeshFilter>()->sharedMesh(), nullptr);
    EXPECT_EQ(object->GetComponent<MeshRenderer>()->bounds().size(), Vector3());
    // Here the mesh itself is built and only its triangles are refused.
    const Mesh* bad = object->transform()->Find("Bad")->gameObject()->GetComponent<MeshRenderer>()->mesh();
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(bad->GetTriangles(0).empty()) << "the triangles naming a missing vertex were refused";
    // At least one error for each of the two meshes.
    EXPECT_GE(log.Messages(LogType::Error).size(), 2u);
}

TEST_F(RendererTest, BuiltInMeshesAreWoundTowardsTheirNormals) {
    for (std::string_view name : MeshLibrary::Names()) {
        auto mesh = MeshLibrary::Get(name);
        ASSERT_NE(mesh, nullptr) << name;
        EXPECT_EQ(MeshLibrary::Get(name), mesh) << name << " is shared";
        // Works on a copy by value, because the library returns the same mesh to every caller and
        // the recalculation would alter it for all of them.
        Mesh recomputed = *mesh;
        // Recalculated normals follow the order of each triangle's corners, so comparing them with
        // the stored ones shows whether the winding is right.
        recomputed.RecalculateNormals();
        ASSERT_EQ(recomputed.normals().size(), mesh->normals().size()) << name;
        // Flat faces give back their normals exactly; the sphere's face normals only lean the
        // same way as its exact ones (a wrong winding would point them inwards).
        const bool curved = name == "Sphere";
        for (std::size_t i = 0; i < mesh->normals().size(); ++i) {
            if (curved) {
                // For unit normals a dot product above 0.9 means less than about 26° apart; a
                // reversed triangle would give a negative value.
                EXPECT_GT(Vector3::Dot(recomputed.normals()[i], mesh->normals()[i]), 0.9f) << name << " vertex " << i;
            } else {
                EXPECT_LT(Vector3::Distance(recomputed.normals()[i], mesh->normals()[i]), 1e-6f)
                    << name << " vertex " << i;
            }
        }
    }
    ExpectBounds(MeshLibrary::Get("Sphere")->bounds(), {0, 0, 0}, {1, 1, 1}, "Sphere");
    ExpectBounds(MeshLibrary::Get("Cube")->bounds(), {0, 0, 0}, {1, 1, 1}, "Cube");
    ExpectBounds(MeshLibrary::Get("Plane")->bounds(), {0, 0, 0}, {10, 0, 10}, "Plane");
    ExpectBounds(MeshLibrary::Get("Quad")->bounds(), {0, 0, 0}, {1, 1, 0}, "Quad");
    // The bounds above are the same for either side of the flat quad, so the facing needs this
    // check of its own.
    EXPECT_EQ(MeshLibrary::Get("Quad")->normals()[0], Vector3(0, 0, -1)) << "faces a camera looking along +Z";
    LogCapture log;
    EXPECT_EQ(MeshLibrary::Get("Teapot"), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

TEST_F(RendererTest, MeshFilterMeshIsAnOwnCopy) {
    MeshRenderer* renderer = MakeMeshRenderer(MeshLibrary::Get("Cube"));
    auto* filter = renderer->GetComponent<MeshFilter>();
    // Works as material() does on a renderer: the first call replaces the shared mesh in the
    // filter with a copy, and later calls return that copy.
    std::shared_ptr<Mesh> own = filter->mesh();
    EXPECT_NE(own, MeshLibrary::Get("Cube"));
    EXPECT_EQ(filter->mesh(), own);
    own->SetVertices({{0, 0, 0}, {5, 5, 5}});
    own->RecalculateBounds();
    // The renderer reads the mesh from the filter when asked, so it sees the two new corners, (0,
    // 0, 0) and (5, 5, 5), without being told of the change.
    ExpectBounds(renderer->bounds(), {2.5f, 2.5f, 2.5f}, {5, 5, 5}, "the renderer shows the own copy");
    ExpectBounds(MeshLibrary::Get("Cube")->bounds(), {0, 0, 0}, {1, 1, 1}, "the built-in is untouched");
}

}  // namespace
}  // namespace tolvan::engine::testing
