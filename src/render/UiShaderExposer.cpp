/*
 * Each frame the component compares its four public values with zero and decides which material
 * the image draws with. If one is set, the image gets the private copy and the values that differ
 * from those last sent; if none is, the copy is taken off but kept. Awake must have resolved the
 * property ids before the first update.
 */
#include "render/UiShaderExposer.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace tolvan {

namespace {

// The cached value starts below zero in the header, so a plain 0 is still sent to a fresh copy the
// first time.
void SendIfChanged(engine::Material& material, int id, float value, float& last) {
    if (value == last) return;
    material.SetFloat(id, value);
    last = value;
}

}  // namespace

void UiShaderExposer::RegisterType() {
    engine::TypeRegistry::Register<UiShaderExposer>("Tolvan.UiShaderExposer")
        .Base<engine::Component>()
        .Field("Highlighting", &UiShaderExposer::Highlighting)
        .Field("Desaturation", &UiShaderExposer::Desaturation)
        .Field("UvAnimSpeedX", &UiShaderExposer::UvAnimSpeedX)
        .Field("UvAnimSpeedY", &UiShaderExposer::UvAnimSpeedY);
}

void UiShaderExposer::Awake() {
    highlightingId = engine::Shader::PropertyToID("_Highlighting");
    desaturationId = engine::Shader::PropertyToID("_Desaturation");
    uvAnimSpeedXId = engine::Shader::PropertyToID("_UVAnimSpeedX");
    uvAnimSpeedYId = engine::Shader::PropertyToID("_UVAnimSpeedY");
}

// Looked up on first use and again whenever the handle is empty, so an image added later is still
// found.
engine::Image* UiShaderExposer::Image() {
    if (!image) image = gameObject()->GetComponent<engine::Image>();
    return image.Get();
}

// Made once, from the material name the image has at that moment; a later change of that name
// doesn't reach the copy. Without an image the default material is used.
std::shared_ptr<engine::Material> UiShaderExposer::GetMaterialCopy() {
    if (!materialInstantiated) {
        const engine::Image* shown = Image();
        material = std::make_shared<engine::Material>(shown != nullptr ? shown->MaterialName() : engine::Image::DefaultMaterial);
        materialInstantiated = true;
    }
    return material;
}

void UiShaderExposer::ForceUpdate() {
    engine::Image* shown = Image();
    if (shown == nullptr) return;
    // Values are left unsent while all are zero. If Highlighting goes from 0.5 to 0, the copy
    // keeps 0.5 until, say, Desaturation becomes 1; then both are sent, as 0 differs from the
    // cached 0.5.
    const bool anySet = Highlighting != 0.0f || Desaturation != 0.0f || UvAnimSpeedX != 0.0f || UvAnimSpeedY != 0.0f;
    if (!anySet) {
        // The default material again; the copy and what it was sent stay for the next use.
        if (materialInstantiated) shown->materialInstance = nullptr;
        return;
    }
    const std::shared_ptr<engine::Material> copy = GetMaterialCopy();
    // Assigned on every update because the branch above may have taken it off.
    shown->materialInstance = copy;
    SendIfChanged(*copy, highlightingId, Highlighting, lastHighlighting);
    SendIfChanged(*copy, desaturationId, Desaturation, lastDesaturation);
    SendIfChanged(*copy, uvAnimSpeedXId, UvAnimSpeedX, lastUvAnimSpeedX);
    SendIfChanged(*copy, uvAnimSpeedYId, UvAnimSpeedY, lastUvAnimSpeedY);
}

}  // namespace tolvan
