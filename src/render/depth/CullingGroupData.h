#pragma once

// What one camera's culling group knows of the registered groups: a sphere per renderer, in
// slots 0 to LastNonNullIndexInArray packed without holes, with room to spare so that
// registering seldom grows the arrays. Spheres of static renderers are computed once; those
// of moving renderers follow their transforms before each draw.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/camera/CullingGroup.h"
#include "render/depth/IDepthTextureSubRenderer.h"
#include "render/depth/RendererData.h"

namespace tolvan {

class CullingGroupData {
public:
    static constexpr int32_t BufferSize = 200;

    CullingGroupData(engine::Camera& camera, const DepthTextureGroups& groups);
    ~CullingGroupData();
    CullingGroupData(const CullingGroupData&) = delete;
    CullingGroupData& operator=(const CullingGroupData&) = delete;

    void AddElements(const RenderThisToDepthTexture& group);
    void RemoveElements(const RenderThisToDepthTexture& group);
    void UpdateMovingSpheres();
    void Dispose();

    // Empty once disposed.
    engine::CullingGroup* CullingGroup() const { return cullingGroup.get(); }
    const std::vector<std::shared_ptr<RendererData>>& RendererDatas() const { return rendererDatas; }
    const std::vector<engine::BoundingSphere>& BoundingSpheres() const { return boundingSpheres; }
    const std::map<const RendererData*, int32_t>& MovingRenderers() const { return movingRenderers; }
    int32_t LastNonNullIndexInArray() const { return lastNonNullIndexInArray; }

private:
    void Grow();

    std::unique_ptr<engine::CullingGroup> cullingGroup;
    std::vector<std::shared_ptr<RendererData>> rendererDatas;
    std::vector<engine::BoundingSphere> boundingSpheres;
    std::map<const RendererData*, int32_t> movingRenderers;
    int32_t lastNonNullIndexInArray = -1;
};

}  // namespace tolvan
