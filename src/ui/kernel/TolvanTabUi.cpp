/*
 * Setup ties the tab to its toggle, and each value change then runs through
 * HandleToggleOnValueChanged to the virtual ShowContent or HideContent.
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/kernel/TolvanTabUi.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void TolvanTabUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<TolvanTabUi>("Tolvan.TolvanTabUi")
            .Base<BaseUi>()
            .Field("Toggle", &TolvanTabUi::Toggle);
        return true;
    }();
    (void)registered;
}

void TolvanTabUi::Setup() {
    engine::Toggle* toggle = Toggle.Get();
    if (toggle == nullptr) return;
    // -1 means no listener yet; without the removal a second Setup would leave two.
    if (toggleListener != -1) toggle->onValueChanged.RemoveListener(toggleListener);
    toggleListener = toggle->onValueChanged.AddListener([self = engine::Handle<TolvanTabUi>(this)](bool isOn) {
        if (TolvanTabUi* tab = self.Get()) tab->HandleToggleOnValueChanged(isOn);
    });
}

void TolvanTabUi::RefreshUiProducts() {
    HideContent();
    ShowContent();
}

// isOpen is private, so an override of ShowContent must call the base one, or switching the toggle
// off would not hide the content.
void TolvanTabUi::HandleToggleOnValueChanged(bool toggleIsOn) {
    if (toggleIsOn && !toggleWasOn) {
        ShowContent();
    } else if (!toggleIsOn && isOpen) {
        HideContent();
    }
    toggleWasOn = toggleIsOn;
}

}  // namespace tolvan
