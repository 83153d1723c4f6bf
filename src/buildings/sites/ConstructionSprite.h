#pragma once

// On construction models: the snapshot of the finished building shown on the site, scaled
// so that it covers ScaleInUnits world units whatever its pixel size.

#include "engine/math/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"

namespace tolvan {

class ConstructionSprite : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> Renderer;
    engine::Vector2 ScaleInUnits{1.0f, 1.0f};

    static void RegisterType();

    void SetSprite(const engine::SpriteRef& sprite);
    // Nothing without a renderer or sprite; the z scale stays.
    void Rescale();
};

// On construction models: the effect played where the finished building spawns.
class ConstructionSiteEffectInfo : public engine::Component {
public:
    engine::Template RemoveEffectObject;

    static void RegisterType();
};

}  // namespace tolvan
