#pragma once

// The look of a billboard that others set: its sprite and the scale of its visual.

#include "engine/math/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class BillboardVisualBehavior : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<engine::Transform> scaleTransform;

    static void RegisterType();

    void SetSprite(engine::SpriteRef sprite);
    void SetScale(const engine::Vector3& scale);
};

}  // namespace tolvan
