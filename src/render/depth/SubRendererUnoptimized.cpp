/*
 * Reads the shared groups afresh on each draw and keeps no sorting of its own, so added and
 * removed groups need no handling here; groups that are gone are skipped.
 */
#include "render/depth/SubRendererUnoptimized.h"

#include "render/depth/RenderThisToDepthTexture.h"

namespace tolvan {

void SubRendererUnoptimized::Draw(engine::CommandBuffer& commandBuffer, engine::Camera& /*camera*/,
                                  const std::shared_ptr<engine::Material>& depthNormalMaterial) {
    for (const auto& handle : groups) {
        const RenderThisToDepthTexture* group = handle.Get();
        if (group == nullptr) continue;
        for (const auto& data : group->RendererDatas) DrawAllSubmeshes(commandBuffer, *data, depthNormalMaterial);
    }
}

}  // namespace tolvan
