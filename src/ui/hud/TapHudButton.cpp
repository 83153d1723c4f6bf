/*
 * A tap on the button reaches OnClick, and through it the derived class's OnTap, from Awake until
 * OnDestroy.
 */
#include "ui/hud/TapHudButton.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

void TapHudButton::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<TapHudButton>("Tolvan.TapHudButton")
            .Base<BaseUi>()
            .Field("button", &TapHudButton::button);
        return true;
    }();
    (void)registered;
}

void TapHudButton::Awake() {
    if (TolvanButton* tap = button.Get()) tap->AddListener(Delegate<>(this, &TapHudButton::OnClick));
}

// Removal needs a delegate equal to the one Awake added, so it is built again from the same object
// and method.
void TapHudButton::OnDestroy() {
    if (TolvanButton* tap = button.Get()) tap->RemoveListener(Delegate<>(this, &TapHudButton::OnClick));
}

}  // namespace tolvan
