#pragma once

// A mesh stored as an asset of its own, {"$type": "Tolvan.MeshAsset", "Mesh": <a built-in
// mesh name or an inline mesh>}, for records that link a shared mesh by reference.

#include <memory>

#include "engine/assets/AssetRef.h"

namespace tolvan {

namespace engine {
class Mesh;
}

struct MeshAsset {
    std::shared_ptr<engine::Mesh> Mesh;

    static void RegisterType();
    // The mesh `ref` names; none for an empty reference, and none (logged by the asset
    // manager) when it does not load.
    static std::shared_ptr<engine::Mesh> Load(const engine::AssetRef& ref);
};

}  // namespace tolvan
