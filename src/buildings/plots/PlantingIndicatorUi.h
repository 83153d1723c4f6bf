#pragma once

// The icon that pops up over a plot where a seed or fertilizer was just used; it goes away
// by itself once its animation has played.

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Sprite.h"

namespace tolvan {

class PlantingIndicatorUi : public engine::Component {
public:
    static constexpr float LifetimeSeconds = 1.0f;

    engine::Handle<engine::SpriteRenderer> iconRenderer;

    static void RegisterType();

    void Setup(const engine::SpriteRef& icon);
    void Start() override;
};

}  // namespace tolvan
