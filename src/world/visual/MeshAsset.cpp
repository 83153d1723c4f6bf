/*
 * Reads a mesh out of its own JSON asset and hands it out by reference. RegisterType ties the type
 * name to the reader, and Load fetches the asset and passes on its mesh.
 */
#include "world/visual/MeshAsset.h"

#include "engine/render/MeshReader.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/AssetManager.h"

namespace tolvan {

void MeshAsset::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<MeshAsset>("Tolvan.MeshAsset")
            .FieldWith("Mesh", [](MeshAsset& asset, const nlohmann::json& json, engine::ReadContext& context) {
                asset.Mesh = engine::ReadMesh(json, context);
            });
        return true;
    }();
    (void)registered;
}

// The caller gets a share in the mesh itself, not in the asset record around it. Null can also
// mean that the asset loaded with no mesh in it.
std::shared_ptr<engine::Mesh> MeshAsset::Load(const engine::AssetRef& ref) {
    if (ref.IsEmpty()) return nullptr;
    const std::shared_ptr<MeshAsset> asset = AssetManager::Instance().GetByPath<MeshAsset>(ref.bundle, ref.path);
    return asset != nullptr ? asset->Mesh : nullptr;
}

}  // namespace tolvan
