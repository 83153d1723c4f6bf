#pragma once

// A way of drawing the registered groups into the depth-normals texture. Every strategy sees
// the same set of groups; some keep their own sorting of it, told of each change.

#include <memory>
#include <vector>

#include "engine/scene/Handle.h"

namespace tolvan {

namespace engine {
class Camera;
class CommandBuffer;
class Material;
}  // namespace engine

class RenderThisToDepthTexture;

using DepthTextureGroups = std::vector<engine::Handle<RenderThisToDepthTexture>>;

class IDepthTextureSubRenderer {
public:
    virtual ~IDepthTextureSubRenderer() = default;

    virtual void AddElements(RenderThisToDepthTexture& group) = 0;
    virtual void RemoveElements(RenderThisToDepthTexture& group) = 0;
    virtual void OnRendererEnabled() = 0;
    virtual void OnRendererDisabled() = 0;
    virtual void FreeUnmanagedResources() = 0;
    virtual void Draw(engine::CommandBuffer& commandBuffer, engine::Camera& camera,
                      const std::shared_ptr<engine::Material>& depthNormalMaterial) = 0;
};

class SubRendererNull final : public IDepthTextureSubRenderer {
public:
    void AddElements(RenderThisToDepthTexture&) override {}
    void RemoveElements(RenderThisToDepthTexture&) override {}
    void OnRendererEnabled() override {}
    void OnRendererDisabled() override {}
    void FreeUnmanagedResources() override {}
    void Draw(engine::CommandBuffer&, engine::Camera&, const std::shared_ptr<engine::Material>&) override {}
};

}  // namespace tolvan
