#pragma once

// SpriteRenderer: a sprite in the world, a rectangle of size / pixelsPerUnit units around its
// pivot in the object's XY plane. Flipping mirrors it about the pivot.

#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace tolvan::engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRef sprite;
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;

    SpriteRenderer() = default;

    Bounds localBounds() const override;
};

}  // namespace tolvan::engine
