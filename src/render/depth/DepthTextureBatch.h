#pragma once

// All static renderers of one mesh, drawn with one instanced draw per submesh. The matrices
// are read from the transforms only after the batch changed, so a static renderer that moves
// is drawn where it stood at the last change; rebuilding often is worth a warning.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"

namespace tolvan {

namespace engine {
class Mesh;
}

class RenderThisToDepthTexture;
struct RendererData;

class DepthTextureBatch {
public:
    // Rebuilds closer together than this (real time) warn once.
    static constexpr float RebuildWarningSeconds = 5.0f;

    DepthTextureBatch(std::shared_ptr<engine::Mesh> mesh, int32_t submeshCount)
        : Mesh(std::move(mesh)), SubmeshCount(submeshCount) {}

    std::shared_ptr<engine::Mesh> Mesh;
    int32_t SubmeshCount = 0;
    std::vector<engine::Handle<engine::Transform>> Transforms;

    void AddElement(const RenderThisToDepthTexture& group, const RendererData& data);
    void RemoveElement(const RenderThisToDepthTexture& group, const RendererData& data);
    const std::vector<engine::Matrix4x4>& Matrices();
    bool IsDirty() const { return isDirty; }

private:
    std::vector<engine::Matrix4x4> transformMatricesCache;
    bool isDirty = true;
    float lastTimeMatrixCacheCreated = -999.0f;
    bool performanceWarningLogged = false;
};

}  // namespace tolvan
