#pragma once

// The icon of a resource drop lying in the world: the item's sprite and, for a stack of more
// than one, its size ("x12") on a small canvas above it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Sprite.h"

namespace tolvan {

namespace engine {
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace engine

class ResDropUi : public engine::Component {
public:
    static void RegisterType();

    void Awake() override;

    // The sprite at the uniform scale `iconScale`.
    void SetIcon(const engine::SpriteRef& sprite, float iconScale);
    // 1 hides the size; any other amount shows "x" and the amount.
    void ShowStackSize(int amount);
    void ShowDropShadow(bool show);
    void SetLayerOrder(int order);
    void EnableTextCanvas(bool enable);

    engine::Handle<engine::Text> stackSizeText;
    engine::Handle<engine::SpriteRenderer> resSpriteRenderer;
    engine::Handle<engine::GameObject> textCanvas;
    engine::Handle<engine::GameObject> dropShadow;
};

}  // namespace tolvan
