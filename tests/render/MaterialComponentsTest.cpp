// The small material components: the shared shader clock, an object bobbing on the water's
// wave, a UI image's material copy that is drawn only while a value is set, and a sprite
// shown through a renderer's own values.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "render/ShaderClock.h"
#include "render/SpriteRendererProxy.h"
#include "render/UiShaderExposer.h"
#include "render/WaterBuoyance.h"
#include "support/LogCapture.h"

namespace tolvan::testing {
namespace {

// Holds the objects of a test and puts the clock's static instance and time back to their start,
// because tests here set the time by hand.
class MaterialComponentsTest : public ::testing::Test {
protected:
    ~MaterialComponentsTest() override {
        for (engine::GameObject* object : made) engine::Object::DestroyImmediate(object);
        ShaderClock::Instance.Reset();
        ShaderClock::Time = 0.0f;
    }
    // Every object made here is a root and is entered in `made`, so the destructor destroys it
    // directly.
    engine::GameObject* Make(const char* name) { return made.emplace_back(engine::GameObject::Create(name)); }

    std::vector<engine::GameObject*> made;
    LogCapture log;
};

TEST_F(MaterialComponentsTest, ASecondClockWarnsAndTakesOver) {
    auto* first = Make("Clock")->AddComponent<ShaderClock>();
    EXPECT_EQ(ShaderClock::Instance.Get(), first);
    auto* second = Make("Clock2")->AddComponent<ShaderClock>();
    // The newer clock replaces the first as soon as it is added, with no frame in between; the
    // first is not destroyed.
    EXPECT_EQ(ShaderClock::Instance.Get(), second);
    EXPECT_TRUE(log.AnyContains("another clock already exists on Clock"));
    ShaderClock::UpdateGlobalShaderTime();
    // Shaders read the time from this global value, so it has to equal the static one that
    // components such as WaterBuoyance use.
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_CustomTime"), ShaderClock::Time);
}

TEST_F(MaterialComponentsTest, AFloatingObjectRidesTheWaterMaterialsWave) {
    engine::GameObject* water = Make("Water");
    water->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    auto material = std::make_shared<engine::Material>("Tolvan/Water");
    material->SetFloat("_WaveAmplitude", 0.5f);
    material->SetFloat("_WaveHeight", 0.2f);
    material->SetFloat("_WaveSpeed", 2.0f);
    water->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    engine::GameObject* boat = Make("Boat");
    // The height of 0 is a placeholder that the wave replaces; x takes part in the wave, so it is
    // not 0.
    boat->transform()->SetPosition({3.0f, 0.0f, 1.0f});
    auto* buoyancy = boat->AddComponent<WaterBuoyance>();
    buoyancy->WaterPlane = water;
    // Start takes the wave's values from the water's material, so the material has to be set
    // before this call.
    buoyancy->Start();
    // There is no clock component in this test, which is reported but does not stop the object:
    // the static time can still be set below.
    EXPECT_TRUE(log.AnyContains("WaterBuoyance: This can't work without an active ShaderClock script."));
    EXPECT_FLOAT_EQ(buoyancy->WaveSpeed, 2.0f);

    ShaderClock::Time = 1.5f;
    buoyancy->AdaptToWave();
    const engine::Vector3 at = boat->transform()->position();
    // The water's height plus the wave: 0.5 x (3 + 1.5 x 2) = 3, sin 3 is about 0.141, and times
    // 0.2 that is 0.028, so y is about 2.028. "_WaveAmplitude" scales the angle, while
    // "_WaveHeight" sets the size.
    EXPECT_NEAR(at.y, 2.0f + std::sin(0.5f * (3.0f + 1.5f * 2.0f)) * 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    EXPECT_FLOAT_EQ(at.z, 1.0f);
}

TEST_F(MaterialComponentsTest, AnImageDrawsItsMaterialCopyOnlyWhileAValueIsSet) {
    engine::GameObject* button = Make("DeclineButton");
    auto* image = button->AddComponent<engine::Image>();
    auto* exposer = button->AddComponent<UiShaderExposer>();
    exposer->ForceUpdate();
    EXPECT_EQ(image->materialInstance, nullptr) << "no value, no copy";
    EXPECT_FALSE(exposer->materialInstantiated);

    exposer->Desaturation = 1.0f;
    exposer->ForceUpdate();
    const std::shared_ptr<engine::Material> copy = exposer->GetMaterialCopy();
    // The image draws the exposer's copy itself, so values sent to it later show without assigning
    // it again.
    ASSERT_EQ(image->materialInstance, copy);
    for (const char* sent : {"_Highlighting", "_Desaturation", "_UVAnimSpeedX", "_UVAnimSpeedY"})
        EXPECT_TRUE(copy->HasProperty(sent)) << "the first frame sends all four: " << sent;
    EXPECT_FLOAT_EQ(copy->GetFloat("_Desaturation"), 1.0f);

    // With all values back at 0 the image lets go of the copy. The 0 is not sent, so the copy
    // still holds 1 if something else looks at it.
    exposer->Desaturation = 0.0f;
    exposer->ForceUpdate();
    EXPECT_EQ(image->materialInstance, nullptr);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Desaturation"), 1.0f) << "the copy keeps what it was sent";
}

TEST_F(MaterialComponentsTest, ASpriteIsShownThroughTheRenderersOwnValues) {
    engine::GameObject* sign = Make("Sign");
    auto* renderer = sign->AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>("Tolvan/Unlit");
    renderer->SetSharedMaterial(shared);
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    sign->AddComponent<SpriteRendererProxy>()->SetSprite(texture);
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    // The texture travels in the renderer's property block, so other renderers with the same
    // shared material do not change their picture.
    EXPECT_EQ(block.GetTexture("_MainTex"), texture);
    EXPECT_EQ(renderer->sharedMaterial(), shared) << "no material is copied";
    EXPECT_FALSE(renderer->OwnsMaterial(0));
}

}  // namespace
}  // namespace tolvan::testing
