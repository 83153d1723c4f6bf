#pragma once

// One renderer of a group drawn into the depth-normals texture, as it was when the group's
// lists were built.

#include <cstdint>
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/scene/Handle.h"

namespace tolvan {

namespace engine {
class CommandBuffer;
class Material;
class Mesh;
}  // namespace engine

struct RendererData {
    engine::Handle<engine::Renderer> Renderer;
    int32_t SubMeshCount = 0;
    // A mesh renderer's shared mesh, else none.
    std::shared_ptr<engine::Mesh> MeshRendererMesh;
    // Made at run time (present, without a name): never batched with its equals.
    bool IsProceduralMesh = false;

    static std::shared_ptr<RendererData> Of(engine::Renderer& renderer);
};

// Each of the renderer's submeshes with every pass of the material; nothing for a gone one.
void DrawAllSubmeshes(engine::CommandBuffer& commandBuffer, const RendererData& data,
                      const std::shared_ptr<engine::Material>& material);

}  // namespace tolvan
