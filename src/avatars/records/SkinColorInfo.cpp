/*
 * Recolours an avatar by matching colour groups to materials by name. ApplyMaterialColor pairs
 * each group with the selected index at the same position, ColorAt turns that index into a colour,
 * and ColourRenderer writes it to one material slot per renderer. The colours go into property
 * blocks, so materials shared with other avatars are not changed.
 */
#include "avatars/records/SkinColorInfo.h"

#include "engine/app/Log.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

const ColorInfo* MaterialGroup::ColorAt(int index) const {
    const int count = static_cast<int>(colors.size());
    if (count == 0) return nullptr;
    // The remainder of a negative number is negative in C++, hence the added count. With 3
    // colours, -1 becomes 2, the last one, and 4 becomes 1.
    const int wrapped = ((index % count) + count) % count;
    return &colors[static_cast<std::size_t>(wrapped)];
}

void SkinColorInfo::RegisterType() {
    // The static initialiser runs once, so repeated calls register nothing twice.
    static const bool registered = [] {
        using engine::TypeRegistry;
        TypeRegistry::Register<ColorInfo>("Tolvan.ColorInfo")
            .Field("color", &ColorInfo::color)
            .Field("darkColor", &ColorInfo::darkColor);
        TypeRegistry::Register<MaterialGroup>("Tolvan.MaterialGroup")
            .Field("key", &MaterialGroup::key)
            .Field("colors", &MaterialGroup::colors);
        TypeRegistry::Register<SkinColorInfo>("Tolvan.SkinColorInfo")
            .Field("materialGroups", &SkinColorInfo::materialGroups);
        return true;
    }();
    (void)registered;
}

namespace {

void ColourRenderer(engine::Renderer& renderer, const std::string& tag, const ColorInfo& colour) {
    const auto& materials = renderer.sharedMaterials();
    for (std::size_t m = 0; m < materials.size(); ++m) {
        if (!materials[m]) {
            engine::Debug::LogError("ApplyMaterialColor(): mat is null for renderer " + renderer.gameObject()->name());
            // An empty slot is reported and passed over; a later slot can still match.
            continue;
        }
        if (materials[m]->name.find(tag) == std::string::npos) continue;
        engine::MaterialPropertyBlock block;
        // The slot's present block is read first, so overrides other than the two colours survive
        // the write.
        renderer.GetPropertyBlock(block, static_cast<int>(m));
        block.SetColor("_Color", colour.color);
        block.SetColor("_ColorDark", colour.darkColor);
        renderer.SetPropertyBlock(&block, static_cast<int>(m));
        return;
    }
}

}  // namespace

void SkinColorInfo::ApplyMaterialColor(engine::GameObject& object, std::span<const int> selectedColorIndex) const {
    const std::vector<engine::Renderer*> renderers = object.GetComponentsInChildren<engine::Renderer>();
    // Stops at the shorter list, so surplus indices are ignored too.
    for (std::size_t i = 0; i < materialGroups.size() && i < selectedColorIndex.size(); ++i) {
        const MaterialGroup& group = materialGroups[i];
        const ColorInfo* colour = group.ColorAt(selectedColorIndex[i]);
        if (colour == nullptr) {
            engine::Debug::LogWarning("ApplyMaterialColor(): colour group " + group.key + " has no colours");
            continue;
        }
        // Matched anywhere in the name and by case: a key "skin" would match "face_skin_01" but
        // not "Skin".
        const std::string tag = "_" + group.key;
        for (engine::Renderer* renderer : renderers) {
            // Particles keep the colours their effect gives them.
            if (renderer->GetComponent<engine::ParticleSystem>() != nullptr) continue;
            ColourRenderer(*renderer, tag, *colour);
        }
    }
}

}  // namespace tolvan
