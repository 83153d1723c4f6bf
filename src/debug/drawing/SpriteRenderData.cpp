/*
 * Gathers many sprites into one set of lists and draws them as a single mesh. Add appends
 * transformed sprites, Draw uploads what has gathered, and Invalidate empties the lists for
 * another round; Draw itself does not empty them.
 */
#include "debug/drawing/SpriteRenderData.h"

#include "debug/drawing/SpriteRenderUtilities.h"
#include "engine/render/DebugDraw.h"

namespace tolvan {

SpriteRenderData::SpriteRenderData() { CheckMesh(); }

void SpriteRenderData::Add(const engine::Sprite& sprite, const engine::Color& color,
                           const engine::Matrix4x4& renderMatrix) {
    // A sprite's indices count from its own first vertex. With 4 vertices already gathered, index
    // 2 becomes 6, so the offset must be taken before the new vertices are appended.
    const int offset = static_cast<int>(vertices.size());
    for (const std::int32_t index : SpriteRenderUtilities::Triangles(sprite)) indices.push_back(offset + index);
    for (const engine::Vector2& vertex : SpriteRenderUtilities::Vertices(sprite)) {
        vertices.push_back(renderMatrix.MultiplyPoint3x4(SpriteRenderUtilities::ConvertToV3Sprite(vertex)));
        colors.push_back(color);
    }
    for (const engine::Vector2& coordinate : SpriteRenderUtilities::Uv(sprite)) uv.push_back(coordinate);
}

void SpriteRenderData::Invalidate() {
    indices.clear();
    vertices.clear();
    uv.clear();
    colors.clear();
}

void SpriteRenderData::CheckMesh() {
    if (mesh) return;
    mesh = std::make_shared<engine::Mesh>();
}

void SpriteRenderData::Draw(const std::shared_ptr<engine::Material>& material,
                            const std::shared_ptr<engine::Texture>& mainTexture) {
    if (indices.empty()) return;
    CheckMesh();
    // Old indices go first, as they could exceed a now shorter vertex list.
    mesh->SetTriangles({}, 0);
    mesh->SetVertices(vertices);
    mesh->SetTriangles(indices, 0);
    mesh->SetUVs(uv);
    mesh->SetColors(colors);
    mesh->RecalculateBounds();
    engine::DebugDraw::DrawMesh(mesh, engine::Matrix4x4::identity, material, 0, 0, mainTexture);
}

}  // namespace tolvan
