#include "render/AlphaControl.h"

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {

void ApplyAlpha(engine::Material& material, float value) {
    if (material.HasProperty("_Opacity")) {
        material.SetFloat("_Opacity", value);
        return;
    }
    for (const char* name : {"_Color", "_TintColor"}) {
        if (material.HasProperty(name)) {
            engine::Color color = material.GetColor(name);
            color.a = value;
            material.SetColor(name, color);
            return;
        }
    }
}

}  // namespace

void AlphaControl::RegisterType() {
    engine::TypeRegistry::Register<AlphaControl>("Tolvan.AlphaControl")
        .Base<engine::Component>()
        .Field("AlphaScripted", &AlphaControl::AlphaScripted)
        .Field("MaxAlpha", &AlphaControl::MaxAlpha);
}

void AlphaControl::Awake() {
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>()) renderers.emplace_back(renderer);
}

void AlphaControl::UpdateAlpha() {
    const float a = Alpha() + engine::Mathf::FloatEpsilon;
    const bool opaque = a >= static_cast<float>(MaxAlpha) / 255.0f;
    wasOpaque = opaque;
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

}  // namespace tolvan
