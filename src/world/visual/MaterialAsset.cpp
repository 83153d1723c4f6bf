/*
 * Reads a material out of its own JSON asset and hands it out by reference. RegisterType ties the
 * type name to the reader, and Load fetches the asset and passes on its material.
 */
#include "world/visual/MaterialAsset.h"

#include "engine/render/MaterialReader.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/AssetManager.h"

namespace tolvan {

void MaterialAsset::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<MaterialAsset>("Tolvan.MaterialAsset")
            .FieldWith("Material", [](MaterialAsset& asset, const nlohmann::json& json, engine::ReadContext& context) {
                asset.Material = engine::ReadMaterial(json, context);
            });
        return true;
    }();
    (void)registered;
}

// The result shares ownership of the material, so it stays valid after the local asset pointer is
// gone. A loaded asset whose Material is null also gives null.
std::shared_ptr<engine::Material> MaterialAsset::Load(const engine::AssetRef& ref) {
    if (ref.IsEmpty()) return nullptr;
    const std::shared_ptr<MaterialAsset> asset = AssetManager::Instance().GetByPath<MaterialAsset>(ref.bundle, ref.path);
    return asset != nullptr ? asset->Material : nullptr;
}

}  // namespace tolvan
