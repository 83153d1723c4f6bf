#pragma once

// A material stored as an asset of its own, {"$type": "Tolvan.MaterialAsset", "Material":
// <a material name or description>}, for records that link shared materials by reference.

#include <memory>

#include "engine/assets/AssetRef.h"

namespace tolvan {

namespace engine {
class Material;
}

struct MaterialAsset {
    std::shared_ptr<engine::Material> Material;

    static void RegisterType();
    // The material `ref` names; none for an empty reference, and none (logged by the asset
    // manager) when it does not load. Equal descriptions share one material.
    static std::shared_ptr<engine::Material> Load(const engine::AssetRef& ref);
};

}  // namespace tolvan
