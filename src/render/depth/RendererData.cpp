/*
 * Records a renderer's mesh and submesh count once, then draws the renderer from that record.
 */
#include "render/depth/RendererData.h"

#include "engine/render/CommandBuffer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace tolvan {

std::shared_ptr<RendererData> RendererData::Of(engine::Renderer& renderer) {
    auto data = std::make_shared<RendererData>();
    data->Renderer = &renderer;
    if (dynamic_cast<engine::MeshRenderer*>(&renderer) != nullptr) {
        const engine::MeshFilter* filter = renderer.GetComponent<engine::MeshFilter>();
        data->MeshRendererMesh = filter != nullptr ? filter->sharedMesh() : nullptr;
        // A mesh renderer without a filter or mesh gets zero submeshes, so the loop in
        // DrawAllSubmeshes issues no draw for it.
        data->SubMeshCount = data->MeshRendererMesh ? data->MeshRendererMesh->subMeshCount() : 0;
        data->IsProceduralMesh = data->MeshRendererMesh && data->MeshRendererMesh->name.empty();
    } else {
        // Any other kind of renderer counts as one submesh and is drawn once, with index 0.
        data->SubMeshCount = 1;
    }
    return data;
}

void DrawAllSubmeshes(engine::CommandBuffer& commandBuffer, const RendererData& data,
                      const std::shared_ptr<engine::Material>& material) {
    engine::Renderer* renderer = data.Renderer.Get();
    if (renderer == nullptr) return;
    for (int submesh = 0; submesh < data.SubMeshCount; ++submesh) {
        commandBuffer.DrawRenderer(renderer, material, submesh);
    }
}

}  // namespace tolvan
