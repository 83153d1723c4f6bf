#pragma once

// One batch of sprites of one material and texture: their transformed vertices, texture
// coordinates, colours and triangle indices, and the batch's own mesh. A batch holds at
// most 65535 indices; emptied batches keep their lists and mesh for the next frame.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Sprite.h"

namespace tolvan {

namespace engine {
class Material;
class Texture;
}  // namespace engine

class SpriteRenderData {
public:
    static constexpr std::size_t IndexLimit = 65536;

    SpriteRenderData();

    std::vector<int> indices;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color> colors;
    std::shared_ptr<engine::Mesh> mesh;

    void Add(const engine::Sprite& sprite, const engine::Color& color, const engine::Matrix4x4& renderMatrix);
    bool HasSpaceForIndices(std::size_t indexSpaceNeeded) const { return indices.size() + indexSpaceNeeded < IndexLimit; }
    void Invalidate();
    // Makes the mesh again should it be gone.
    void CheckMesh();
    void Draw(const std::shared_ptr<engine::Material>& material, const std::shared_ptr<engine::Texture>& mainTexture);
};

}  // namespace tolvan
