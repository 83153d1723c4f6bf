#pragma once

// Static renderers of one mesh share an instanced draw per submesh; renderers that move,
// procedural meshes and renderers that are not mesh renderers are drawn one by one.

#include <memory>
#include <vector>

#include "render/depth/DepthTextureBatch.h"
#include "render/depth/IDepthTextureSubRenderer.h"
#include "render/depth/RendererData.h"

namespace tolvan {

class SubRendererGpuInstanced final : public IDepthTextureSubRenderer {
public:
    explicit SubRendererGpuInstanced(const DepthTextureGroups& groups) : groups(groups) {}

    void AddElements(RenderThisToDepthTexture& group) override;
    void RemoveElements(RenderThisToDepthTexture& group) override;
    void OnRendererEnabled() override;
    void OnRendererDisabled() override;
    void FreeUnmanagedResources() override {}
    void Draw(engine::CommandBuffer& commandBuffer, engine::Camera& camera,
              const std::shared_ptr<engine::Material>& depthNormalMaterial) override;

    const std::vector<DepthTextureBatch>& batches() const { return batches_; }
    const std::vector<std::shared_ptr<RendererData>>& unbatchables() const { return unbatchables_; }

private:
    DepthTextureBatch* BatchOf(const std::shared_ptr<engine::Mesh>& mesh);

    const DepthTextureGroups& groups;
    std::vector<DepthTextureBatch> batches_;
    std::vector<std::shared_ptr<RendererData>> unbatchables_;
};

}  // namespace tolvan
