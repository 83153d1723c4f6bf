#pragma once

// The batches of one material and texture. Sprites fill the current batch and move on to
// the next when it is full; emptying starts again from the first batch, and a new batch is
// made only when every existing one is full.

#include <cstddef>
#include <memory>
#include <vector>

#include "debug/drawing/SpriteRenderData.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace tolvan {

class SpriteRenderDataList {
public:
    SpriteRenderDataList(std::shared_ptr<engine::Material> material, std::shared_ptr<engine::Texture> texture);

    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::MaterialPropertyBlock> materialPropertyBlock;
    std::shared_ptr<engine::Texture> texture;
    std::vector<SpriteRenderData> renderList;
    int currentRenderDataIndex = 0;

    void AddSprite(const engine::Sprite& sprite, const engine::Color& color, const engine::Matrix4x4& renderMatrix);
    // The current batch when it has room; else the next one (made when there is none), not
    // tested again: a sprite larger than any batch still gets one of its own.
    SpriteRenderData& GetRenderList(std::size_t indexSpaceNeeded);
    void Invalidate();
    void Draw();
};

}  // namespace tolvan
