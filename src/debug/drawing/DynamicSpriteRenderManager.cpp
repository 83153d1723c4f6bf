/*
 * Turns sprites into coloured meshes whose vertices are already transformed. DrawSprite checks its
 * input, then GetSpriteMesh fills the shared scratch lists, takes a mesh from the pool and uploads
 * the lists into it for drawing. The batched path bypasses the pool: it finds or creates the list
 * for a material and texture in renderData and adds the sprite there, leaving the drawing to
 * whoever draws those lists. The scratch lists are static and refilled per sprite, so their
 * contents hold only until the next GetSpriteMesh call.
 */
#include "debug/drawing/DynamicSpriteRenderManager.h"

#include "debug/drawing/SpriteRenderUtilities.h"
#include "engine/app/Log.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"

namespace tolvan {

DynamicSpriteRenderManager& DynamicSpriteRenderManager::Instance() {
    static DynamicSpriteRenderManager instance;
    return instance;
}

// The first function makes a new mesh for the pool, and the second tells whether a pooled one can
// still be used. Being a function's static, the pool is built at the first call.
Cache<std::shared_ptr<engine::Mesh>>& DynamicSpriteRenderManager::meshCache() {
    static Cache<std::shared_ptr<engine::Mesh>> cache(
        [] { return std::make_shared<engine::Mesh>(); },
        [](const std::shared_ptr<engine::Mesh>& mesh) { return mesh != nullptr; });
    return cache;
}

void DynamicSpriteRenderManager::DrawSprite(const engine::Object* debugObject,
                                            const std::shared_ptr<engine::Material>& material,
                                            const engine::SpriteRef& sprite, const engine::Color& color,
                                            const engine::Matrix4x4& renderMatrix) {
    DynamicSpriteRenderManager& manager = Instance();
    if (manager.IsValidData(debugObject, material, sprite, true))
        manager.DrawSpriteInternalImmediate(material, *sprite, color, renderMatrix);
}

void DynamicSpriteRenderManager::DrawSpriteGizmos(const std::shared_ptr<engine::Material>& material,
                                                  const engine::SpriteRef& sprite, const engine::Color&,
                                                  const engine::Matrix4x4&) {
    Instance().IsValidData(nullptr, material, sprite, false);
}

// The material is tested before the sprite, so when both are null only the material is reported.
// DrawSprite dereferences the sprite after this returns true.
bool DynamicSpriteRenderManager::IsValidData(const engine::Object* debugObject,
                                             const std::shared_ptr<engine::Material>& material,
                                             const engine::SpriteRef& sprite, bool logWarnings) const {
    if (!material) {
        if (logWarnings) engine::Debug::LogWarning("Trying to render null material. Check your asset!", debugObject);
        return false;
    }
    if (!sprite) {
        if (logWarnings) engine::Debug::LogWarning("Trying to render null sprite. Check your asset!", debugObject);
        return false;
    }
    return true;
}

std::shared_ptr<engine::Mesh> DynamicSpriteRenderManager::GetSpriteMesh(const engine::Sprite& sprite,
                                                                        const engine::Color& color,
                                                                        const engine::Matrix4x4& renderMatrix) {
    indices.clear();
    vertices.clear();
    colors.clear();
    for (const std::int32_t index : SpriteRenderUtilities::Triangles(sprite)) indices.push_back(index);
    for (const engine::Vector2& vertex : SpriteRenderUtilities::Vertices(sprite)) {
        // The matrix is applied to the vertices here, so callers must not apply it again when they
        // draw the mesh.
        vertices.push_back(renderMatrix.MultiplyPoint3x4(SpriteRenderUtilities::ConvertToV3Sprite(vertex)));
        colors.push_back(color);
    }
    // The meshes of an earlier frame were drawn for that frame only: they go back first.
    if (recycledFrame != engine::Time::frameCount()) {
        // Recycling happens once per frame number. The first sprite of frame 10 returns the meshes
        // of frame 9; the second finds recycledFrame at 10 and takes a further mesh, so it does
        // not overwrite the one just submitted for drawing.
        recycledFrame = engine::Time::frameCount();
        meshCache().RecycleAllUsed();
    }
    std::shared_ptr<engine::Mesh> mesh = meshCache().Use();
    // A reused mesh may still hold the indices of a larger sprite. Emptying them first keeps them
    // from pointing past a shorter new vertex list.
    mesh->SetTriangles({}, 0);
    mesh->SetVertices(vertices);
    mesh->SetTriangles(indices, 0);
    mesh->SetUVs(SpriteRenderUtilities::Uv(sprite));
    mesh->SetColors(colors);
    // The bounds must follow the new vertices, or the mesh would keep those of its previous
    // sprite.
    mesh->RecalculateBounds();
    return mesh;
}

void DynamicSpriteRenderManager::DrawSpriteInternalImmediate(const std::shared_ptr<engine::Material>& material,
                                                             const engine::Sprite& sprite, const engine::Color& color,
                                                             const engine::Matrix4x4& renderMatrix) {
    // The vertices are transformed already, so the mesh goes with the identity matrix.
    engine::DebugDraw::DrawMesh(GetSpriteMesh(sprite, color, renderMatrix), engine::Matrix4x4::identity, material, 0, 0,
                                sprite.texture);
}

void DynamicSpriteRenderManager::DrawSpriteGizmosInternalImmediate(const engine::Sprite& sprite,
                                                                   const engine::Color& color,
                                                                   const engine::Matrix4x4& renderMatrix) {
    std::shared_ptr<engine::Mesh> mesh = GetSpriteMesh(sprite, color, renderMatrix);
    mesh->RecalculateNormals();
    engine::DebugDraw::SetOverlayColor(engine::Color32(1, 1, 1, 0).ToColor());
    engine::DebugDraw::OverlayMesh(mesh);
}

void DynamicSpriteRenderManager::DrawSpriteInternalBatched(const std::shared_ptr<engine::Material>& material,
                                                           const engine::Sprite& sprite, const engine::Color& color,
                                                           const engine::Matrix4x4& renderMatrix) {
    if (!material) return;
    const std::string key = GetKey(sprite, *material);
    // For a new key the map inserts a null pointer, which the next line replaces with a list.
    std::unique_ptr<SpriteRenderDataList>& list = renderData[key];
    if (!list) list = std::make_unique<SpriteRenderDataList>(material, sprite.texture);
    list->AddSprite(sprite, color, renderMatrix);
}

// Material "Grass" with texture "Atlas" gives "Grass_Atlas"; a sprite without a texture gives
// "Grass_".
std::string DynamicSpriteRenderManager::GetKey(const engine::Sprite& sprite, const engine::Material& material) {
    return material.name + "_" + (sprite.texture ? sprite.texture->name : std::string());
}

void DynamicSpriteRenderManager::Reset() {
    renderData.clear();
    meshCache().RecycleAllUsed();
    // No recycling is on record after this, so the next GetSpriteMesh starts as on a fresh
    // manager.
    recycledFrame = -1;
}

}  // namespace tolvan
