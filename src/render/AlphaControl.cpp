/*
 * Turns the scripted fade value into material changes on the renderers gathered at wake-up. Each
 * LateUpdate compares the effective alpha with the opaque threshold, and crossing it calls
 * SwapShaders. On the way down that stores the shared materials and sets the transparent shader;
 * on the way up it hands the stored ones back. Below the threshold the alpha is written again
 * every frame, after any swap, so it lands on the materials that carry the new shader.
 */
#include "render/AlphaControl.h"

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {

// The first property found wins, in the order opacity, colour, tint. For a colour only the alpha
// is replaced, and a material with none of the three is left as it is.
void ApplyAlpha(engine::Material& material, float value) {
    if (material.HasProperty(AlphaControl::_opacityString)) {
        material.SetFloat(AlphaControl::_opacityString, value);
        return;
    }
    for (const std::string_view name : {AlphaControl::_colorString, AlphaControl::_tintColorString}) {
        if (material.HasProperty(name)) {
            engine::Color color = material.GetColor(name);
            color.a = value;
            material.SetColor(name, color);
            return;
        }
    }
}

// Particles and shadow objects keep their own look while the rest fades.
bool KeepsItsMaterials(const engine::Renderer& renderer) {
    // Leaving out the first letter matches both "Shadow" and "shadow".
    return renderer.gameObject()->GetComponent<engine::ParticleSystem>() != nullptr ||
           renderer.gameObject()->name().find("hadow") != std::string::npos;
}

}  // namespace

void AlphaControl::RegisterType() {
    engine::TypeRegistry::Register<AlphaControl>("Tolvan.AlphaControl")
        .Base<engine::Component>()
        .Field("ApplyCustomShader", &AlphaControl::ApplyCustomShader)
        .Field("AlphaScripted", &AlphaControl::AlphaScripted)
        .Field("MaxAlpha", &AlphaControl::MaxAlpha);
}

void AlphaControl::Awake() {
    if (!CustomShader) CustomShader = engine::Shader::Find(DefaultShaderName);
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>()) renderers.emplace_back(renderer);
}

void AlphaControl::UpdateAlpha() {
    const float a = Alpha() + engine::Mathf::FloatEpsilon;
    // Both sides carry the factor MaxAlpha / 255, and the epsilon absorbs rounding. With MaxAlpha
    // 255, AlphaScripted 1 reaches the threshold of 1 and is opaque, while 0.5 stays below it.
    const bool opaque = a >= static_cast<float>(MaxAlpha) / 255.0f;
    if (opaque != wasOpaque) {
        wasOpaque = opaque;
        SwapShaders(opaque);
    }
    if (opaque) return;
    // Only the renderers' own copies change, so a shared material of other objects stays.
    for (const engine::Handle<engine::Renderer>& handle : renderers) {
        engine::Renderer* renderer = handle.Get();
        if (renderer == nullptr) continue;
        for (const std::shared_ptr<engine::Material>& material : renderer->materials()) {
            if (material) ApplyAlpha(*material, Alpha());
        }
    }
}

void AlphaControl::SwapShaders(bool isOpaque) {
    if (!CustomShader) return;
    // Read before the loop because the loop itself fills the map: tested inside, only the first
    // renderer would be backed up. Later fades keep the first backup.
    const bool takeBackup = materialBackup.empty();
    for (const engine::Handle<engine::Renderer>& handle : renderers) {
        engine::Renderer* renderer = handle.Get();
        if (renderer == nullptr || KeepsItsMaterials(*renderer)) continue;
        if (isOpaque) {
            if (const auto backup = materialBackup.find(renderer); backup != materialBackup.end())
                renderer->SetSharedMaterials(backup->second);
            continue;
        }
        if (takeBackup) materialBackup[renderer] = renderer->sharedMaterials();
        if (!ApplyCustomShader) continue;
        for (const std::shared_ptr<engine::Material>& material : renderer->materials()) {
            if (!material) continue;
            material->SetShader(CustomShader);
            material->EnableKeyword(semiTransparentKeyword);
        }
    }
}

}  // namespace tolvan
