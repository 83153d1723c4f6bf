/*
 * Builds a sprite's quad as matching lists: Vertices and Uv give the corners in the same order,
 * and the indices from Triangles point into both.
 */
#include "debug/drawing/SpriteRenderUtilities.h"

namespace tolvan {

std::vector<engine::Vector2> SpriteRenderUtilities::Vertices(const engine::Sprite& sprite) {
    // A pixelsPerUnit of zero or less counts as 100 pixels per unit, which avoids the division.
    const float unitsPerPixel = sprite.pixelsPerUnit > 0.0f ? 1.0f / sprite.pixelsPerUnit : 0.01f;
    const float width = sprite.size.x * unitsPerPixel;
    const float height = sprite.size.y * unitsPerPixel;
    // The pivot is a fraction of the size: 200 x 100 pixels at 100 per unit with pivot (0.5, 0.5)
    // spans x -1 to 1 and y -0.5 to 0.5.
    const float left = -sprite.pivot.x * width;
    const float bottom = -sprite.pivot.y * height;
    return {{left, bottom}, {left + width, bottom}, {left, bottom + height}, {left + width, bottom + height}};
}

std::vector<std::int32_t> SpriteRenderUtilities::Triangles(const engine::Sprite&) { return {0, 2, 1, 2, 3, 1}; }

std::vector<engine::Vector2> SpriteRenderUtilities::Uv(const engine::Sprite&) {
    return {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
}

}  // namespace tolvan
