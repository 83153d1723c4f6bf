/*
 * Forwards a sprite and a scale to two separately assigned components, either of which may be
 * absent.
 */
#include "render/world/BillboardVisualBehavior.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void BillboardVisualBehavior::RegisterType() {
    engine::TypeRegistry::Register<BillboardVisualBehavior>("Tolvan.BillboardVisualBehavior")
        .Base<engine::Component>()
        .Field("spriteRenderer", &BillboardVisualBehavior::spriteRenderer)
        .Field("scaleTransform", &BillboardVisualBehavior::scaleTransform);
}

void BillboardVisualBehavior::SetSprite(engine::SpriteRef sprite) {
    // Without a renderer the sprite is dropped and not kept for later.
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->sprite = std::move(sprite);
}

void BillboardVisualBehavior::SetScale(const engine::Vector3& scale) {
    // Replaces the local scale outright, so repeated calls do not multiply up.
    if (engine::Transform* visual = scaleTransform.Get()) visual->SetLocalScale(scale);
}

}  // namespace tolvan
