/*
 * Fits a construction model's building snapshot to a set size and registers two construction
 * components. SetSprite hands the sprite to the renderer and then calls Rescale, which derives the
 * local scale from the sprite's rect, its pixelsPerUnit and ScaleInUnits.
 */
#include "buildings/sites/ConstructionSprite.h"

#include "buildings/records/TemplateField.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ConstructionSprite::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<ConstructionSprite>("Tolvan.ConstructionSprite")
            .Base<engine::Component>()
            .Field("Renderer", &ConstructionSprite::Renderer)
            .Field("ScaleInUnits", &ConstructionSprite::ScaleInUnits);
        return true;
    }();
    (void)registered;
}

void ConstructionSprite::SetSprite(const engine::SpriteRef& sprite) {
    if (engine::SpriteRenderer* renderer = Renderer.Get()) renderer->sprite = sprite;
    Rescale();
}

void ConstructionSprite::Rescale() {
    engine::SpriteRenderer* renderer = Renderer.Get();
    if (renderer == nullptr || !renderer->sprite) return;
    const engine::Sprite& sprite = *renderer->sprite;
    // The sprite's size in world units at scale 1.
    const float width = sprite.rect.width / sprite.pixelsPerUnit;
    const float height = sprite.rect.height / sprite.pixelsPerUnit;
    // An empty rect would lead to a division by zero below, so the old scale is kept.
    if (width <= 0.0f || height <= 0.0f) return;
    const engine::Vector3 scale = renderer->transform()->localScale();
    // Each axis is scaled on its own, so the picture can be stretched: 200x100 pixels at 100 per
    // unit is 2x1 units, and a ScaleInUnits of 3x3 then gives a scale of 1.5 by 3.
    renderer->transform()->SetLocalScale(engine::Vector3(ScaleInUnits.x / width, ScaleInUnits.y / height, scale.z));
}

void ConstructionSiteEffectInfo::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<ConstructionSiteEffectInfo>("Tolvan.ConstructionSiteEffectInfo")
            .Base<engine::Component>()
            .FieldWith("RemoveEffectObject", TemplateField(&ConstructionSiteEffectInfo::RemoveEffectObject));
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
