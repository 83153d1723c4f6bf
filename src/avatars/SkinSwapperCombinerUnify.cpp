// Turning one part material into the common vertex-colour material.

#include <algorithm>
#include <cmath>
#include <set>

#include "avatars/SkinSwapperCombiner.h"
#include "engine/app/Log.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace tolvan {

namespace {

using engine::Color;

// The alpha comes from a and is not blended, and t is held to 0..1. Blending from white therefore
// leaves alpha 1, and the dark-to-light blend leaves the dark colour's alpha.
Color LerpColour(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a);
}

// Any() leaves tint out because tint is not a vertex step: Redraw multiplies it into the texture's
// pixels, so a material with tint alone needs no baking of its mesh.
struct VertexSteps {
    bool blendToWhite = false, darkLight = false, tint = false, alphaMultiply = false, colourMultiply = false;
    bool Any() const { return blendToWhite || darkLight || alphaMultiply || colourMultiply; }
};

// Turns the material's keywords into steps. TV_VCOLBLEND is tested first and shuts out the
// two-colour keywords: with it, neither tint nor darkLight is set, whatever else is enabled.
// TV_TEX2COL alone gives blendToWhite and tint together, TV_VER2COL alone gives darkLight.
VertexSteps DecideSteps(const engine::Material& m) {
    VertexSteps steps;
    if (m.IsKeywordEnabled("TV_VCOLBLEND")) {
        steps.blendToWhite = true;
    } else if (m.IsKeywordEnabled("TV_VER2COL") && m.IsKeywordEnabled("TV_TEX2COL")) {
        engine::Debug::LogError("This implementation is wrong!");
        steps.tint = true;
    } else {
        steps.blendToWhite = steps.tint = m.IsKeywordEnabled("TV_TEX2COL");
        steps.darkLight = m.IsKeywordEnabled("TV_VER2COL");
    }
    // Which keyword decides depends on TV_VALPHA: with it, alpha is multiplied when TV_COLOR is
    // on; without it, when TV_ALPHA is on.
    steps.alphaMultiply = m.IsKeywordEnabled("TV_VALPHA") ? m.IsKeywordEnabled("TV_COLOR") : m.IsKeywordEnabled("TV_ALPHA");
    steps.colourMultiply = m.IsKeywordEnabled("TV_COLOR");
    return steps;
}

// The steps run in a fixed order, each on the result of the one before: the dark-to-light blend
// reads the red that the blend to white left, and the multiplications come last. Only vertices of
// the given sub-mesh change.
void BakeVertexColours(engine::Mesh& mesh, int subMesh, const engine::Material& m, const VertexSteps& steps) {
    std::vector<Color> colours = mesh.colors();
    // A mesh without colours starts out white, which the multiplications turn into the plain light
    // colour; colours already there are kept.
    colours.resize(mesh.vertices().size(), Color(1, 1, 1, 1));
    const std::vector<int32_t>& triangles = mesh.GetTriangles(subMesh);
    // A set, because neighbouring triangles share vertices and each vertex may be baked just once.
    // With light.r 0.5, a vertex listed by three triangles would otherwise end at 0.125 instead of
    // 0.5.
    const std::set<int32_t> used(triangles.begin(), triangles.end());
    const Color light = m.GetColor("_Color"), dark = m.GetColor("_ColorDark");
    const float strength = m.GetFloat("_VColorStrength");
    for (const int32_t i : used) {
        Color& c = colours[static_cast<std::size_t>(i)];
        if (steps.blendToWhite) c = LerpColour(Color(1, 1, 1, 1), c, strength);
        // The vertex red is the blend weight here, not a colour: 0 gives dark, 1 gives light. With
        // dark.r 0.2, light.r 1.0 and c.r 0.25 the new red is 0.4.
        if (steps.darkLight) c = LerpColour(dark, light, c.r);
        if (steps.alphaMultiply) c.a = light.a * c.a;
        if (steps.colourMultiply) c = Color(light.r * c.r, light.g * c.g, light.b * c.b, c.a);
    }
    mesh.SetColors(std::move(colours));
}

// Uses floor and not a cast, so negative coordinates wrap as well: 1.25 gives 0.25 and -0.25 gives
// 0.75.
float Wrap01(float v) { return v - std::floor(v); }

// What the tiling shader would draw into a render target of the texture's size: the texture
// sampled through its scale and offset, tinted by the light colour when asked.
std::shared_ptr<engine::Texture2D> Redraw(const engine::Texture2D& source, const engine::Vector4& stIn, bool tintIn,
                                          const Color& lightIn, const Color& darkIn) {
    // The drawing material as the device would get it; its values drive the draw below.
    engine::Material blit(engine::Shader::Find("Hidden/CharacterCombine/ColorizeAndTile"));
    blit.SetVector("_ST", stIn);
    if (tintIn) {
        blit.EnableKeyword("TV_TINT");
        blit.SetColor("_Color", lightIn);
        blit.SetColor("_ColorDark", darkIn);
    }
    const engine::Vector4 st = blit.GetVector("_ST");
    const bool tint = blit.IsKeywordEnabled("TV_TINT");
    const Color light = blit.GetColor("_Color");
    const int w = source.width(), h = source.height();
    auto drawn = std::make_shared<engine::Texture2D>(w, h);
    std::vector<Color> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The half moves the sample to the pixel's centre, and the wrap repeats the texture.
            // With w 4, scale 2 and offset 0, x 1 gives 0.75 and reads column 3, while x 2 gives
            // 1.25, wraps to 0.25 and reads column 1.
            const float u = Wrap01((static_cast<float>(x) + 0.5f) / static_cast<float>(w) * st.x + st.z);
            const float v = Wrap01((static_cast<float>(y) + 0.5f) / static_cast<float>(h) * st.y + st.w);
            Color c = source.GetPixel(static_cast<int>(u * static_cast<float>(w)), static_cast<int>(v * static_cast<float>(h)));
            if (tint) c = Color(c.r * light.r, c.g * light.g, c.b * light.b, c.a);
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = c;
        }
    drawn->SetPixels(pixels);
    drawn->Apply();
    return drawn;
}

}  // namespace

// Reads everything from the renderer's own material and leaves that material as it is. The mesh
// copy takes the vertex steps, the texture takes tint and tiling, and the new material carries
// only the result. info.Smr must not be null.
SkinSwapperCombiner::UnifiedAssets SkinSwapperCombiner::CfUnifyVertexColorDiffuse(const CombineInfo& info) {
    const engine::SkinnedMeshRenderer& renderer = *info.Smr;
    const auto& slots = renderer.sharedMaterials();
    // A slot counts as missing when the index is negative, lies past the end of the list or holds
    // a null material.
    const bool hasSlot = info.SubMeshIndex >= 0 && static_cast<std::size_t>(info.SubMeshIndex) < slots.size() &&
                         slots[static_cast<std::size_t>(info.SubMeshIndex)];
    if (!hasSlot)
        engine::Debug::LogErrorFormat("SkinSwapperCombiner: {} has no material for sub-mesh {}; it is baked plain",
                                      renderer.gameObject()->name(), info.SubMeshIndex);
    const engine::Material plain(engine::Shader::Find(vertexColorDiffuseShaderName));
    const engine::Material& material = hasSlot ? *slots[static_cast<std::size_t>(info.SubMeshIndex)] : plain;
    auto texture = std::dynamic_pointer_cast<engine::Texture2D>(material.mainTexture());
    if (!texture) texture = std::make_shared<engine::Texture2D>(4, 4);  // the engine's plain white
    if (material.IsKeywordEnabled("TV_ALPHATEST"))
        engine::Debug::LogWarning("SkinSwapperCombiner: TV_ALPHATEST enabled on " + material.name +
                                  ". Result may look weird.");
    const VertexSteps steps = DecideSteps(material);
    auto mesh = std::make_shared<engine::Mesh>(*renderer.sharedMesh);
    if (material.IsKeywordEnabled("TV_VCOLBLEND") || steps.Any())
        BakeVertexColours(*mesh, info.SubMeshIndex, material, steps);

    const engine::Vector4 st = material.HasProperty("_MainTex_ST") ? material.GetVector("_MainTex_ST")
                                                                    : engine::Vector4(1, 1, 0, 0);
    const engine::Vector4 d(st.x - 1, st.y - 1, st.z, st.w);
    // Squared distance from the neutral scale and offset (1, 1, 0, 0), so small differences pass.
    // An offset of 0.05 gives 0.0025 and counts as untiled; a scale of 2 on one axis gives 1 and
    // does not.
    const bool tiledOrShifted = d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w > 0.01f;
    engine::Debug::Log(std::string("IsTiledOrShifted: ") + (tiledOrShifted ? "True" : "False"));
    // Redraw puts scale, offset and tint into the pixels, as the unified material is given none of
    // them. When no redraw is needed, the unified material shares the part's own texture object.
    if (!texture->isReadable() || steps.tint || tiledOrShifted)
        texture = Redraw(*texture, st, steps.tint, material.GetColor("_Color"), material.GetColor("_ColorDark"));

    auto unified = std::make_shared<engine::Material>(engine::Shader::Find(vertexColorDiffuseShaderName));
    unified->EnableKeyword("TV_VALPHA");
    unified->SetMainTexture(texture);
    unified->name = unified->name + "SM" + std::to_string(info.SubMeshIndex);
    return UnifiedAssets{mesh, unified, info.Smr, info.SubMeshIndex};
}

}  // namespace tolvan
