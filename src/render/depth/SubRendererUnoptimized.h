#pragma once

// Draws every submesh of every renderer of every registered group, straight from the shared
// set: the reference the faster strategies are measured against.

#include "render/depth/IDepthTextureSubRenderer.h"

namespace tolvan {

class SubRendererUnoptimized final : public IDepthTextureSubRenderer {
public:
    explicit SubRendererUnoptimized(const DepthTextureGroups& groups) : groups(groups) {}

    void AddElements(RenderThisToDepthTexture&) override {}
    void RemoveElements(RenderThisToDepthTexture&) override {}
    void OnRendererEnabled() override {}
    void OnRendererDisabled() override {}
    void FreeUnmanagedResources() override {}
    void Draw(engine::CommandBuffer& commandBuffer, engine::Camera& camera,
              const std::shared_ptr<engine::Material>& depthNormalMaterial) override;

private:
    const DepthTextureGroups& groups;
};

}  // namespace tolvan
