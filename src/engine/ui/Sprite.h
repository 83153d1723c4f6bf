#pragma once

// A sprite is a named reference, never pixels: the asset that names it, its size in pixels
// and its pivot (0..1 of the size). Images show one; layout reads its size as the image's
// preferred size.

#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace tolvan::engine {

struct Sprite {
    std::string name;
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
    // Slicing borders in pixels (left, bottom, right, top).
    Vector4 border;
    float pixelsPerUnit = 100.0f;

    static std::shared_ptr<Sprite> Create(std::string name, Vector2 size, Vector2 pivot = Vector2(0.5f, 0.5f)) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::move(name);
        sprite->size = size;
        sprite->pivot = pivot;
        return sprite;
    }
};

using SpriteRef = std::shared_ptr<Sprite>;

}  // namespace tolvan::engine
