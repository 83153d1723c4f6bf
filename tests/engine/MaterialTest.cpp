// Materials and shaders: names to ids, typed properties, keywords, independent copies and the
// global values.

#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

namespace tolvan::engine {
namespace {

// Names and ids map both ways, and finding a shader again gives the same object, so pointers can
// be compared. An id that was never handed out reads back as an empty name.
TEST(MaterialTest, ShadersAndPropertyIdsAreStableByName) {
    auto shader = Shader::Find("Hidden/FastBlur");
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->name(), "Hidden/FastBlur");
    EXPECT_EQ(Shader::Find("Hidden/FastBlur"), shader);
    EXPECT_NE(Shader::Find("Tolvan/Post-Processing/Outline"), shader);
    const int size = Shader::PropertyToID("_Size");
    EXPECT_EQ(Shader::PropertyToID("_Size"), size);
    EXPECT_NE(Shader::PropertyToID("_Parameter"), size);
    EXPECT_EQ(Shader::IdToProperty(size), "_Size");
    EXPECT_EQ(Shader::IdToProperty(-1), "");
}

// Reading a property that was never set gives a default and no error: 0 for a float, (1, 1) for a
// texture scale. HasProperty tells such a default from a stored value.
TEST(MaterialTest, PropertiesExistOnceSetAndKeepTheirKinds) {
    Material material("Tolvan/Vertex Color Diffuse Alpha");
    EXPECT_EQ(material.name, "Tolvan/Vertex Color Diffuse Alpha");
    EXPECT_FALSE(material.HasProperty("_Size"));
    EXPECT_EQ(material.GetFloat("_Size"), 0.0f);
    material.SetFloat("_Size", 2.5f);
    // Set by id here and read by name below: both lead to the same property.
    material.SetFloat(Shader::PropertyToID("_CustomTime"), 7.0f);
    material.SetColor("_OutlineColor", Color::cyan);
    material.SetVector("_Parameter", Vector4(1, 2, 3, 4));
    auto texture = std::make_shared<Texture2D>(8, 8);
    material.SetMainTexture(texture);
    material.SetTextureScale("_MainTex", {2, 3});
    material.SetTextureOffset("_MainTex", {0.5f, 0.25f});
    EXPECT_TRUE(material.HasProperty("_Size"));
    EXPECT_TRUE(material.HasProperty("_MainTex"));
    EXPECT_EQ(material.GetFloat("_CustomTime"), 7.0f);
    EXPECT_EQ(material.GetColor("_OutlineColor"), Color::cyan);
    EXPECT_EQ(material.GetVector("_Parameter"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(material.mainTexture(), texture);
    EXPECT_EQ(material.GetTextureScale("_MainTex"), Vector2(2, 3));
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), Vector2(0.5f, 0.25f));
    EXPECT_EQ(material.GetTextureScale("_SecondaryTex"), Vector2(1, 1));
    // A value is returned only for the kind it was stored as. The float 2.5 is not converted, and
    // the colour read gives its all-zero default.
    EXPECT_EQ(material.GetColor("_Size"), Color(0, 0, 0, 0)) << "a float is no colour";

    material.EnableKeyword("TV_SEMITRANSPARENT");
    material.EnableKeyword("TV_ALPHATEST");
    // Enabling a keyword again neither repeats it nor moves it, so the list keeps the order of
    // first enabling.
    material.EnableKeyword("TV_SEMITRANSPARENT");
    EXPECT_EQ(material.shaderKeywords(), (std::vector<std::string>{"TV_SEMITRANSPARENT", "TV_ALPHATEST"}));
    material.DisableKeyword("TV_SEMITRANSPARENT");
    EXPECT_FALSE(material.IsKeywordEnabled("TV_SEMITRANSPARENT"));
    EXPECT_TRUE(material.IsKeywordEnabled("TV_ALPHATEST"));
}

// Values, keywords and flags belong to each material, while the shader pointer is shared between
// the copies.
TEST(MaterialTest, ACopyIsIndependent) {
    Material original("Standard");
    original.SetFloat("_Size", 1);
    original.EnableKeyword("TV_TINT");
    Material copy(original);
    copy.SetFloat("_Size", 9);
    copy.DisableKeyword("TV_TINT");
    copy.enableInstancing = true;
    EXPECT_EQ(original.GetFloat("_Size"), 1.0f);
    EXPECT_TRUE(original.IsKeywordEnabled("TV_TINT"));
    EXPECT_FALSE(original.enableInstancing);
    EXPECT_EQ(copy.shader(), original.shader()) << "the shader is shared";

    Material other("Hidden/FastBlur");
    // Takes over the properties but not the shader, so the target goes on drawing with its own.
    other.CopyPropertiesFromMaterial(original);
    EXPECT_EQ(other.GetFloat("_Size"), 1.0f);
    EXPECT_EQ(other.shader(), Shader::Find("Hidden/FastBlur"));
}

// Names and ids are mixed between the writes and the reads to show that they reach the same
// global.
TEST(MaterialTest, GlobalsAreSetAndReadByNameOrId) {
    Shader::SetGlobalFloat("_CustomTime", 12.5f);
    Shader::SetGlobalColor(Shader::PropertyToID("_ColorTurbo"), Color::yellow);
    Shader::SetGlobalVector("_Parameter", Vector4(0, 1, 0, 1));
    auto depthNormals = std::make_shared<Texture2D>(2, 2);
    Shader::SetGlobalTexture("_TolvanDepthNormalTexture", depthNormals);
    EXPECT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("_CustomTime")), 12.5f);
    EXPECT_EQ(Shader::GetGlobalColor("_ColorTurbo"), Color::yellow);
    EXPECT_EQ(Shader::GetGlobalVector("_Parameter"), Vector4(0, 1, 0, 1));
    EXPECT_EQ(Shader::GetGlobalTexture("_TolvanDepthNormalTexture"), depthNormals);
    // The globals are static and outlive this test, so clearing them also keeps these values from
    // later ones. Afterwards a float reads 0 and a texture null, as if never set.
    Shader::ClearGlobals();
    EXPECT_EQ(Shader::GetGlobalFloat("_CustomTime"), 0.0f);
    EXPECT_EQ(Shader::GetGlobalTexture("_TolvanDepthNormalTexture"), nullptr);
}

}  // namespace
}  // namespace tolvan::engine
