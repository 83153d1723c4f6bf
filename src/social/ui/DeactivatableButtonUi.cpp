/*
 * Switches a button's interactable state together with the tint of its icon and background. Awake
 * has to read the original colours before the first Enable(false), since Enable paints grey over
 * them and restores them from the stored copies.
 */
#include "social/ui/DeactivatableButtonUi.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void DeactivatableButtonUi::RegisterType() {
    static const bool registered = [] {
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<DeactivatableButtonUi>("Tolvan.DeactivatableButtonUi")
            .Field("Button", &DeactivatableButtonUi::Button)
            .Field("buttonIcon", &DeactivatableButtonUi::buttonIcon)
            .Field("buttonBg", &DeactivatableButtonUi::buttonBg);
        return true;
    }();
    (void)registered;
}

void DeactivatableButtonUi::Awake() {
    if (const engine::Image* icon = buttonIcon.Get()) iconColor = icon->color();
    if (const engine::Image* bg = buttonBg.Get()) bgColor = bg->color();
}

void DeactivatableButtonUi::Enable(bool enable) {
    TolvanButton* button = Button.Get();
    // The button's own state decides whether anything changes, so a repeated call leaves the
    // colours alone.
    if (button == nullptr || button->interactable() == enable) return;
    button->SetInteractable(enable);
    if (engine::Image* icon = buttonIcon.Get()) icon->SetColor(enable ? iconColor : DisabledColor);
    if (engine::Image* bg = buttonBg.Get()) bg->SetColor(enable ? bgColor : DisabledColor);
}

}  // namespace tolvan
