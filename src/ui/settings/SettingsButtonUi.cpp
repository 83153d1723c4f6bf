/*
 * Connects a button to the settings window: Awake attaches a static listener, which finds the UI
 * manager anew at each tap and opens the window through it.
 */
#include "ui/settings/SettingsButtonUi.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/settings/SettingsUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void SettingsButtonUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<SettingsButtonUi>("Tolvan.SettingsButtonUi")
            .Base<BaseUi>()
            .Field("button", &SettingsButtonUi::button);
        return true;
    }();
    (void)registered;
}

void SettingsButtonUi::Awake() {
    // The listener is a static function and holds no pointer to this object. An unassigned button
    // is skipped.
    if (button) button->AddListener(&SettingsButtonUi::OpenSettings);
}

void SettingsButtonUi::OpenSettings() {
    UiManager* ui = Game::UI().Get();
    // With no UI manager, or no settings window instance from the catalogue, a tap does nothing.
    if (ui == nullptr) return;
    // The window manager's settings window; opening it through the type cache opens that
    // same window.
    if (ui->Catalogue().SettingsPopup.Instance()) ui->OpenElement<SettingsUi>();
}

}  // namespace tolvan
