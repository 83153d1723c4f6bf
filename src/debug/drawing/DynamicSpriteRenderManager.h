#pragma once

// Draws sprites as meshes for previews: at once, a pooled mesh per sprite (immediate path),
// or gathered into batches of one material and texture (batched path). The immediate path's
// meshes go back to the pool when the next frame's first sprite is drawn, so a preview
// drawn every frame reuses the same few meshes.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/Cache.h"
#include "debug/drawing/SpriteRenderDataList.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Sprite.h"

namespace tolvan {

namespace engine {
class Object;
}

class DynamicSpriteRenderManager {
public:
    static DynamicSpriteRenderManager& Instance();

    // Scratch lists of the immediate path, reused by every sprite.
    static inline std::vector<int> indices;
    static inline std::vector<engine::Vector3> vertices;
    static inline std::vector<engine::Color> colors;
    static Cache<std::shared_ptr<engine::Mesh>>& meshCache();

    // By GetKey: material name, "_", texture name.
    std::map<std::string, std::unique_ptr<SpriteRenderDataList>> renderData;

    static void DrawSprite(const engine::Object* debugObject, const std::shared_ptr<engine::Material>& material,
                           const engine::SpriteRef& sprite, const engine::Color& color,
                           const engine::Matrix4x4& renderMatrix);
    // Checks the data, quietly, and draws nothing.
    static void DrawSpriteGizmos(const std::shared_ptr<engine::Material>& material, const engine::SpriteRef& sprite,
                                 const engine::Color& color, const engine::Matrix4x4& renderMatrix);

    bool IsValidData(const engine::Object* debugObject, const std::shared_ptr<engine::Material>& material,
                     const engine::SpriteRef& sprite, bool logWarnings) const;
    // A pooled mesh holding the sprite transformed by the matrix, in the colour.
    std::shared_ptr<engine::Mesh> GetSpriteMesh(const engine::Sprite& sprite, const engine::Color& color,
                                                const engine::Matrix4x4& renderMatrix);
    void DrawSpriteGizmosInternalImmediate(const engine::Sprite& sprite, const engine::Color& color,
                                           const engine::Matrix4x4& renderMatrix);
    void DrawSpriteInternalBatched(const std::shared_ptr<engine::Material>& material, const engine::Sprite& sprite,
                                   const engine::Color& color, const engine::Matrix4x4& renderMatrix);
    static std::string GetKey(const engine::Sprite& sprite, const engine::Material& material);

    // Forgets the batches and the pool (tests).
    void Reset();

private:
    void DrawSpriteInternalImmediate(const std::shared_ptr<engine::Material>& material, const engine::Sprite& sprite,
                                     const engine::Color& color, const engine::Matrix4x4& renderMatrix);
    int recycledFrame = -1;
};

}  // namespace tolvan
