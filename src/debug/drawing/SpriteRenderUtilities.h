#pragma once

// A sprite's mesh as the drawing aids draw it: the rectangle of size / pixelsPerUnit units
// around its pivot in the XY plane, as two triangles.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"

namespace tolvan {

class SpriteRenderUtilities {
public:
    static engine::Vector3 ConvertToV3Sprite(const engine::Vector2& vertex) { return {vertex.x, vertex.y, 0.0f}; }

    // Lower left, lower right, upper left, upper right.
    static std::vector<engine::Vector2> Vertices(const engine::Sprite& sprite);
    static std::vector<std::int32_t> Triangles(const engine::Sprite& sprite);
    static std::vector<engine::Vector2> Uv(const engine::Sprite& sprite);
};

}  // namespace tolvan
