// Rendering into a target texture: coverage, colour, depth order, culling, clipping and PNG
// output of the software rasteriser behind Camera::Render.

#include "engine/render/SoftwareRasterizer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/camera/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"

namespace tolvan::engine::testing {
namespace {

// A square of side `side` facing the camera, centred on the object's origin.
std::shared_ptr<Mesh> Square(float side) {
    // Two triangles share the diagonal from vertex 0 to 2 and are wound the same way, so both
    // halves face the same side. No normals are set. The bounds come last because they are
    // computed from the vertices.
    auto mesh = std::make_shared<Mesh>();
    const float h = side / 2;
    mesh->SetVertices({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

class SoftwareRasterizerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* object = GameObject::Create("Snapshot camera");
        camera = object->AddComponent<Camera>();
        // The tests draw by calling Render() themselves, which works on a disabled camera too.
        camera->SetEnabled(false);
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1.0f);  // 2 units across 20 pixels: 10 pixels a unit
        // Fully transparent, so any pixel with alpha above 0 was covered by a model. Drawn()
        // depends on this.
        camera->backgroundColor = Color(0, 0, 0, 0);
        target = std::make_shared<RenderTexture>(20, 20, 24);
        camera->targetTexture = target;
    }

    // Each model gets a material of its own, so colouring one leaves the others alone. Without a
    // rotation the square faces the camera, and the returned renderer gives tests access to the
    // object, its layer and its material.
    MeshRenderer* Add(std::shared_ptr<Mesh> mesh, Vector3 position, Color color) {
        GameObject* object = GameObject::Create("Model");
        object->transform()->SetPosition(position);
        object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        auto* renderer = object->AddComponent<MeshRenderer>();
        auto material = std::make_shared<Material>();
        material->SetColor(color);
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // Counts covered pixels, not draws: where two models overlap, the pixel counts once.
    int Drawn() const {
        int drawn = 0;
        for (int y = 0; y < target->height(); ++y)
            for (int x = 0; x < target->width(); ++x) drawn += target->ReadPixel(x, y).a > 0 ? 1 : 0;
        return drawn;
    }

    // Belongs to its game object; the fixture only borrows it.
    Camera* camera = nullptr;
    std::shared_ptr<RenderTexture> target;
};

TEST_F(SoftwareRasterizerTest, ASquareFacingTheCameraCoversExactlyItsPixelsInItsColour) {
    Add(Square(1.0f), {0.3f, -0.2f, 5}, Color::red);
    camera->Render();
    // The edges lie at 8 and 18 across and 3 and 13 up, exactly between pixels, so 10 x 10 pixel
    // centres are inside. A gap along the shared diagonal would lower the count.
    EXPECT_EQ(Drawn(), 100) << "one unit square at 10 pixels a unit";
    // Centre (10 + 3, 10 - 2); corners at pixels 8..17 across and 3..12 up.
    EXPECT_EQ(target->ReadPixel(8, 3), Color32(255, 0, 0, 255)) << "facing fully: the material's colour";
    EXPECT_EQ(target->ReadPixel(17, 12).a, 255);
    // One pixel left of the first column; the next check is one row above the last. Rows count
    // upwards, as the square with the negative y sits in the lower half.
    EXPECT_EQ(target->ReadPixel(7, 3).a, 0);
    EXPECT_EQ(target->ReadPixel(8, 13).a, 0);
}

TEST_F(SoftwareRasterizerTest, TheNearerTriangleWinsWhicheverIsDrawnFirst) {
    for (bool nearFirst : {true, false}) {
        std::vector<GameObject*> made;
        if (nearFirst) made.push_back(Add(Square(1.0f), {0, 0, 3}, Color::green)->gameObject());
        // The camera is orthographic, so distance does not change size: the far square covers
        // pixels 2 to 17 and the near one 5 to 14. Pixel 10 lies in both, pixel 3 in the far one
        // alone.
        made.push_back(Add(Square(1.6f), {0, 0, 6}, Color::blue)->gameObject());
        if (!nearFirst) made.push_back(Add(Square(1.0f), {0, 0, 3}, Color::green)->gameObject());
        camera->Render();
        EXPECT_EQ(target->ReadPixel(10, 10), Color32(0, 255, 0, 255)) << "near drawn first: " << nearFirst;
        EXPECT_EQ(target->ReadPixel(3, 10), Color32(0, 0, 255, 255)) << "the far one shows around it";
        // Without this the models of the first round would still be drawn in the second, and the
        // draw order under test would be mixed up.
        for (GameObject* object : made) GameObject::DestroyImmediate(object);
    }
}

TEST_F(SoftwareRasterizerTest, CulledInactiveBehindAndMateriallessRenderersAreHandled) {
    MeshRenderer* culled = Add(Square(1.0f), {0, 0, 5}, Color::red);
    culled->gameObject()->SetLayer(12);
    // A layer is a bit position in the mask; this one has every bit set except bit 12.
    camera->cullingMask = ~(1 << 12);
    camera->Render();
    EXPECT_EQ(Drawn(), 0) << "a layer outside the culling mask";

    camera->cullingMask = -1;
    // With the full mask the first square would show again, so it is switched off to leave the
    // count at 0 for the new reasons.
    culled->gameObject()->SetActive(false);
    Add(Square(1.0f), {0, 0, -5}, Color::red);  // behind the camera
    camera->Render();
    EXPECT_EQ(Drawn(), 0) << "inactive or behind the near plane";

    // The two earlier squares still draw nothing, so the white pixel can only come from this one.
    MeshRenderer* plain = Add(Square(1.0f), {0, 0, 5}, Color::red);
    plain->SetSharedMaterial(nullptr);
    camera->Render();
    EXPECT_EQ(target->ReadPixel(10, 10), Color32(255, 255, 255, 255)) << "no material: white";
}

TEST_F(SoftwareRasterizerTest, ATurnedTriangleIsShadedDarkerButStillDrawn) {
    MeshRenderer* renderer = Add(Square(1.0f), {0, 0, 5}, Color::white);
    // At 60 degrees the square looks half as wide (cos 60 = 0.5), about pixels 8 to 12, so pixel
    // 10 is still covered. The checks only bound the brightness and do not fix the shading
    // formula.
    renderer->transform()->SetRotation(Quaternion::Euler(0, 60, 0));
    camera->Render();
    const Color32 pixel = target->ReadPixel(10, 10);
    EXPECT_EQ(pixel.a, 255);
    EXPECT_LT(pixel.r, 255);
    EXPECT_GT(pixel.r, 0);
}

TEST_F(SoftwareRasterizerTest, ReadBackEncodesToAPngOfTheTexturesSize) {
    Add(Square(1.0f), {0, 0, 5}, Color::red);
    camera->Render();
    // ReadPixels takes its pixels from the active render texture, not from an argument. That is
    // shared state, so it is reset right after the read.
    RenderTexture::SetActive(target);
    Texture2D picture(20, 20);
    picture.ReadPixels(Rect(0, 0, 20, 20), 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(picture.GetPixel(10, 10), Color::red);

    const auto png = ImageConversion::EncodeToPNG(picture);
    // Guards the fixed offsets below. A PNG starts with an 8-byte signature and the IHDR length
    // and type, so width fills bytes 16 to 19 and height 20 to 23, high byte first; 20 fits in the
    // last byte of each.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    EXPECT_EQ(png[19], 20) << "IHDR width";
    EXPECT_EQ(png[23], 20) << "IHDR height";

    const auto path = std::filesystem::temp_directory_path() / "rasterizer-test.png";
    ASSERT_TRUE(ImageConversion::WritePng(picture, path));
    EXPECT_EQ(std::filesystem::file_size(path), png.size());
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace tolvan::engine::testing
