/*
 * Spreads the sprites of one material and texture over as many batches as the index limit
 * requires. AddSprite fills the current batch, Draw submits them all, and Invalidate returns to
 * the first.
 */
#include "debug/drawing/SpriteRenderDataList.h"

#include "debug/drawing/SpriteRenderUtilities.h"

namespace tolvan {

SpriteRenderDataList::SpriteRenderDataList(std::shared_ptr<engine::Material> material,
                                           std::shared_ptr<engine::Texture> texture)
    : material(std::move(material)),
      materialPropertyBlock(std::make_shared<engine::MaterialPropertyBlock>()),
      texture(std::move(texture)),
      renderList(1) {}

void SpriteRenderDataList::AddSprite(const engine::Sprite& sprite, const engine::Color& color,
                                     const engine::Matrix4x4& renderMatrix) {
    GetRenderList(SpriteRenderUtilities::Triangles(sprite).size()).Add(sprite, color, renderMatrix);
}

// A batch with 65529 indices still takes a sprite of 6 (65535); one with 65530 does not, as 65536
// is not below the limit, and the next batch is used.
SpriteRenderData& SpriteRenderDataList::GetRenderList(std::size_t indexSpaceNeeded) {
    SpriteRenderData& current = renderList[static_cast<std::size_t>(currentRenderDataIndex)];
    if (current.HasSpaceForIndices(indexSpaceNeeded)) return current;
    ++currentRenderDataIndex;
    // Batches left from an earlier round are reused before a new one is added.
    if (static_cast<std::size_t>(currentRenderDataIndex) >= renderList.size()) renderList.emplace_back();
    return renderList[static_cast<std::size_t>(currentRenderDataIndex)];
}

void SpriteRenderDataList::Invalidate() {
    currentRenderDataIndex = 0;
    for (SpriteRenderData& batch : renderList) batch.Invalidate();
}

void SpriteRenderDataList::Draw() {
    materialPropertyBlock->SetTexture("_MainTex", texture);
    for (SpriteRenderData& batch : renderList) batch.Draw(material, texture);
}

}  // namespace tolvan
