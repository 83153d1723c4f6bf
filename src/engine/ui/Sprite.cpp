/*
 * Cuts a sprite out of a texture, refusing a bad request with a logged error and nullptr rather
 * than adjusting it, and leaves the sprite sharing ownership of the texture.
 */
#include "engine/ui/Sprite.h"

#include <cmath>

#include "engine/app/Log.h"
#include "engine/render/Texture2D.h"

namespace tolvan::engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Debug::LogError("Sprite.Create: no texture to cut the sprite from");
        return nullptr;
    }
    const bool finite = std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
                        std::isfinite(rect.height) && std::isfinite(pivot.x) && std::isfinite(pivot.y);
    // The rectangle may touch the texture's edges: in a 64x64 texture, x 32 with width 32 gives
    // xMax 64 and passes, while width 33 gives 65 and is refused. NaN fails every comparison, so
    // the range tests alone would let it through; finite catches it.
    if (!finite || rect.width <= 0.0f || rect.height <= 0.0f || rect.x < 0.0f || rect.y < 0.0f ||
        rect.xMax() > static_cast<float>(texture->width()) || rect.yMax() > static_cast<float>(texture->height())) {
        Debug::LogErrorFormat("Sprite.Create: the rectangle ({}, {}) {}x{} is not inside the {}x{} texture {}", rect.x,
                              rect.y, rect.width, rect.height, texture->width(), texture->height(), texture->name);
        return nullptr;
    }
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
        Debug::LogErrorFormat("Sprite.Create: {} pixels per unit is not positive", pixelsPerUnit);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->name;
    sprite->size = rect.size();
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    return sprite;
}

}  // namespace tolvan::engine
