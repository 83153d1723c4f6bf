/*
 * Sorts the renderers of the groups into batches, one per mesh, or into a list of renderers drawn
 * one by one, and draws from both. Removal follows the same sorting as addition, so a change to
 * one needs the matching change in the other. Enabling rebuilds both collections from the shared
 * groups.
 */
#include "render/depth/SubRendererGpuInstanced.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "render/depth/RenderThisToDepthTexture.h"

namespace tolvan {

namespace {

bool IsMeshRenderer(const RendererData& data) {
    // A renderer that is gone gives null here and so counts as not being a mesh renderer.
    return dynamic_cast<const engine::MeshRenderer*>(data.Renderer.Get()) != nullptr;
}

std::string RendererName(const RendererData& data) {
    const engine::Renderer* renderer = data.Renderer.Get();
    return renderer != nullptr ? renderer->gameObject()->name() : "null";
}

}  // namespace

DepthTextureBatch* SubRendererGpuInstanced::BatchOf(const std::shared_ptr<engine::Mesh>& mesh) {
    // Meshes are matched by pointer, so two equal copies get a batch each. The result points into
    // batches_ and holds only until another batch is added.
    const auto at = std::find_if(batches_.begin(), batches_.end(), [&](const auto& batch) { return batch.Mesh == mesh; });
    return at != batches_.end() ? &*at : nullptr;
}

void SubRendererGpuInstanced::AddElements(RenderThisToDepthTexture& group) {
    for (const std::shared_ptr<RendererData>& data : group.RendererDatas) {
        // Tested before the mesh, so a moving renderer is listed whatever its mesh; without one it
        // has no submeshes and draws nothing.
        if (group.HasMovingElements) {
            unbatchables_.push_back(data);
            continue;
        }
        if (IsMeshRenderer(*data) && !data->MeshRendererMesh) {
            engine::Debug::LogError("AddElements(). Error! Mesh is null on Renderer: " + RendererName(*data));
            continue;
        }
        if (!IsMeshRenderer(*data) || data->IsProceduralMesh) {
            unbatchables_.push_back(data);
            continue;
        }
        DepthTextureBatch* batch = BatchOf(data->MeshRendererMesh);
        // The first renderer of a mesh sets the submesh count for the batch, which fits the others
        // because they share that mesh.
        if (batch == nullptr) batch = &batches_.emplace_back(data->MeshRendererMesh, data->SubMeshCount);
        batch->AddElement(group, *data);
    }
}

void SubRendererGpuInstanced::RemoveElements(RenderThisToDepthTexture& group) {
    const auto& datas = group.RendererDatas;
    std::erase_if(unbatchables_, [&](const std::shared_ptr<RendererData>& entry) {
        return std::any_of(datas.begin(), datas.end(),
                           [&](const auto& data) { return data->Renderer == entry->Renderer; });
    });
    // A moving group was never batched.
    if (group.HasMovingElements) return;
    for (const std::shared_ptr<RendererData>& data : datas) {
        if (!IsMeshRenderer(*data)) continue;
        if (!data->MeshRendererMesh) {
            engine::Debug::LogError("RemoveElements(). Error! Mesh is null on Renderer: " + RendererName(*data));
            continue;
        }
        if (DepthTextureBatch* batch = BatchOf(data->MeshRendererMesh)) batch->RemoveElement(group, *data);
    }
}

void SubRendererGpuInstanced::OnRendererEnabled() {
    // Clearing first keeps a second enabling from listing the renderers twice.
    OnRendererDisabled();
    for (const auto& handle : groups) {
        if (RenderThisToDepthTexture* group = handle.Get()) AddElements(*group);
    }
}

void SubRendererGpuInstanced::OnRendererDisabled() {
    batches_.clear();
    unbatchables_.clear();
}

void SubRendererGpuInstanced::Draw(engine::CommandBuffer& commandBuffer, engine::Camera& /*camera*/,
                                   const std::shared_ptr<engine::Material>& depthNormalMaterial) {
    for (const auto& data : unbatchables_) DrawAllSubmeshes(commandBuffer, *data, depthNormalMaterial);
    for (DepthTextureBatch& batch : batches_) {
        const std::vector<engine::Matrix4x4>& matrices = batch.Matrices();
        // A batch stays in the list after its last element is removed, and is passed over here.
        if (matrices.empty()) continue;
        // With 3 submeshes and 40 matrices this makes three calls, each given all 40 matrices.
        for (int submesh = 0; submesh < batch.SubmeshCount; ++submesh) {
            commandBuffer.DrawMeshInstanced(batch.Mesh, submesh, depthNormalMaterial, 0, matrices);
        }
    }
}

}  // namespace tolvan
