#pragma once

// The default strategy: each camera gets culling data for the registered groups on its first
// draw, and only the renderers its culling group found visible in the last evaluation are
// drawn.

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "render/depth/CullingGroupData.h"
#include "render/depth/IDepthTextureSubRenderer.h"

namespace tolvan {

class SubRendererCulled final : public IDepthTextureSubRenderer {
public:
    explicit SubRendererCulled(const DepthTextureGroups& groups) : groups(groups) {}

    void AddElements(RenderThisToDepthTexture& group) override;
    void RemoveElements(RenderThisToDepthTexture& group) override;
    void OnRendererEnabled() override {}
    void OnRendererDisabled() override;
    void FreeUnmanagedResources() override;
    void Draw(engine::CommandBuffer& commandBuffer, engine::Camera& camera,
              const std::shared_ptr<engine::Material>& depthNormalMaterial) override;

    using Registry = std::vector<std::pair<engine::Handle<engine::Camera>, std::unique_ptr<CullingGroupData>>>;
    // In order of the cameras' first draw.
    const Registry& registry() const { return cameras; }
    void PrintCullingGroupRegistryDebugLog() const;

private:
    const DepthTextureGroups& groups;
    CullingGroupData& DataOf(engine::Camera& camera);

    Registry cameras;
};

}  // namespace tolvan
