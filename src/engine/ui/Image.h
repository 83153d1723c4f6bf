#pragma once

// Image: shows a sprite tinted by its colour. A filled image shows fillAmount (0..1) of it;
// its preferred size is the sprite's size.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

namespace tolvan::engine {

class Material;

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    const SpriteRef& sprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite);
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // A material by name ("" for the default UI material).
    std::string material;
    static constexpr std::string_view DefaultMaterial = "UI/Default";
    // The name of the material drawn: the named one, else the default UI material.
    std::string_view MaterialName() const { return material.empty() ? DefaultMaterial : std::string_view(material); }
    // A material of this image's own, drawn instead of the named one while set (components
    // that animate material values on one image set it).
    std::shared_ptr<Material> materialInstance;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float value);

    void SetNativeSize();
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    SpriteRef sprite_;
    float fillAmount_ = 1.0f;
};

// RawImage: shows a texture by name (no sprite).
class RawImage : public Graphic {
public:
    std::string texture;
    // A texture made at run time (a camera's render target); shown instead of the named one.
    std::shared_ptr<Texture> runtimeTexture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace tolvan::engine
