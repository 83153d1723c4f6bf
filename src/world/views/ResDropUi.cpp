/*
 * Drives the icon, stack-size canvas and shadow of a drop through handles that the type
 * registration exposes as named fields. The setters test their handle first and skip the step when
 * it is empty, so a drop may lack any of these parts.
 */
#include "world/views/ResDropUi.h"

#include <string>

#include "engine/math/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace tolvan {

void ResDropUi::RegisterType() {
    // The static's initialiser runs once, so repeated calls do not register the type again.
    static const bool registered = [] {
        engine::TypeRegistry::Register<ResDropUi>("Tolvan.ResDropUi")
            .Base<engine::Component>()
            .Field("stackSizeText", &ResDropUi::stackSizeText)
            .Field("resSpriteRenderer", &ResDropUi::resSpriteRenderer)
            .Field("textCanvas", &ResDropUi::textCanvas)
            .Field("dropShadow", &ResDropUi::dropShadow);
        return true;
    }();
    (void)registered;
}

// The canvas stays hidden until an amount other than 1 arrives.
void ResDropUi::Awake() { EnableTextCanvas(false); }

void ResDropUi::SetIcon(const engine::SpriteRef& sprite, float iconScale) {
    engine::SpriteRenderer* renderer = resSpriteRenderer.Get();
    if (renderer == nullptr) return;
    renderer->sprite = sprite;
    renderer->transform()->SetLocalScale({iconScale, iconScale, iconScale});
}

void ResDropUi::ShowStackSize(int amount) {
    if (amount == 1) {
        EnableTextCanvas(false);
        return;
    }
    EnableTextCanvas(true);
    // Canvas and text are tested separately, so a missing text still leaves the canvas switched
    // on. An amount of 12 reads "x12".
    if (engine::Text* text = stackSizeText.Get()) text->SetText("x" + std::to_string(amount));
}

void ResDropUi::ShowDropShadow(bool show) {
    if (engine::GameObject* shadow = dropShadow.Get()) shadow->SetActive(show);
}

void ResDropUi::SetLayerOrder(int order) {
    if (engine::SpriteRenderer* renderer = resSpriteRenderer.Get()) renderer->sortingOrder = order;
}

void ResDropUi::EnableTextCanvas(bool enable) {
    if (engine::GameObject* canvas = textCanvas.Get()) canvas->SetActive(enable);
}

}  // namespace tolvan
