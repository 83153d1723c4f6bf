#pragma once

// A sprite is a named reference, never pixels: the asset that names it, its size in pixels
// and its pivot (0..1 of the size). Images show one; layout reads its size as the image's
// preferred size. A sprite cut from a texture (Sprite::Create with a texture) also keeps the
// texture and the rectangle of it, in texture pixels; its size is the rectangle's.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Math.h"

namespace tolvan::engine {

class Texture2D;

struct Sprite {
    std::string name;
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
    // Slicing borders in pixels (left, bottom, right, top).
    Vector4 border;
    float pixelsPerUnit = 100.0f;
    // Set for sprites cut from a texture.
    std::shared_ptr<Texture2D> texture;
    Rect rect;

    static std::shared_ptr<Sprite> Create(std::string name, Vector2 size, Vector2 pivot = Vector2(0.5f, 0.5f)) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::move(name);
        sprite->size = size;
        sprite->pivot = pivot;
        return sprite;
    }
    // A rectangle of `texture`; nullptr (and an error) without a texture, for a rectangle
    // outside it or of no area, or a pixelsPerUnit that is not positive.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f);
};

using SpriteRef = std::shared_ptr<Sprite>;

class ReadContext;
// A sprite reference in a template or an asset: its name, or {"name", "size", "pivot",
// "border", "pixelsPerUnit"}; null for none.
SpriteRef ReadSpriteReference(const nlohmann::json& j, ReadContext& context);

// A reader for a sprite field of a registered type (TypeBuilder::FieldWith).
template <typename T>
auto SpriteFieldReader(SpriteRef T::*member) {
    return [member](T& target, const nlohmann::json& json, ReadContext& context) {
        target.*member = ReadSpriteReference(json, context);
    };
}

}  // namespace tolvan::engine
