/*
 * Derives a sprite's local box from its pixel size, pivot and flips.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace tolvan::engine {

Bounds SpriteRenderer::localBounds() const {
    if (!sprite || !(sprite->pixelsPerUnit > 0.0f) || !std::isfinite(sprite->pixelsPerUnit)) return Bounds();
    const Vector2 size = sprite->size / sprite->pixelsPerUnit;
    // With a size of 2 x 1 units, pivot (0, 0) puts the centre at (1, 0.5), and flipX moves it to
    // (-1, 0.5).
    Vector3 center((0.5f - sprite->pivot.x) * size.x, (0.5f - sprite->pivot.y) * size.y, 0.0f);
    if (flipX) center.x = -center.x;
    if (flipY) center.y = -center.y;
    return Bounds(center, Vector3(size.x, size.y, 0.0f));
}

}  // namespace tolvan::engine
