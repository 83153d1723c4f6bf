#pragma once

// Shows a sprite's texture on the mesh renderer that replaced a sprite renderer, through the
// renderer's own material values, so no material is copied.

#include <memory>

#include "engine/scene/Component.h"

namespace tolvan {

namespace engine {
class Texture;
}

class SpriteRendererProxy : public engine::Component {
public:
    static void RegisterType();

    void Awake() override { ApplySprite(); }

    void SetSprite(std::shared_ptr<engine::Texture> texture);
    void ApplySprite();

    std::shared_ptr<engine::Texture> sprite;
};

}  // namespace tolvan
