/*
 * Holds a sprite and fill amount, and reports the sprite's size as preferred size, 0 by 0 without
 * a sprite.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace tolvan::engine {

void Image::SetSprite(SpriteRef sprite) {
    sprite_ = std::move(sprite);
    SetLayoutDirty();
}

void Image::SetFillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }

void Image::SetNativeSize() {
    if (!sprite_) return;
    if (RectTransform* rt = rectTransform()) {
        // With both anchors equal, the size delta is the whole size rather than an addition to the
        // anchored span.
        rt->SetAnchorMax(rt->anchorMin());
        rt->SetSizeDelta(sprite_->size);
    }
}

float Image::preferredWidth() const { return sprite_ ? sprite_->size.x : 0.0f; }
float Image::preferredHeight() const { return sprite_ ? sprite_->size.y : 0.0f; }

}  // namespace tolvan::engine
