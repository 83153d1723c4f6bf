/*
 * Registers the settings window, lets network message handling close it through a hook, and sets
 * its title.
 */
#include "ui/settings/SettingsUi.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/SystemMessageHandlers.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void SettingsUi::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        PopupHeader::RegisterType();
        SettingsTabUi::RegisterType();
        engine::TypeRegistry::Register<SettingsUi>("Tolvan.SettingsUi")
            .Base<BaseWindow>()
            .Field<engine::Handle<PopupHeader>>("header", &SettingsUi::header)
            .Field<engine::Handle<engine::ToggleGroup>>("toggleGroup", &SettingsUi::toggleGroup)
            .Field<std::vector<engine::Handle<SettingsTabUi>>>("tabs", &SettingsUi::tabs);
        return true;
    }();
    (void)registered;
    // This part runs on every call, outside the once-only block; the empty check keeps a hook that
    // is already set.
    SystemMessageHandlerHooks& hooks = SystemMessageHandlers::Hooks();
    if (!hooks.CloseSettingsWindow) hooks.CloseSettingsWindow = &SettingsUi::CloseIfOpen;
}

void SettingsUi::CloseIfOpen() {
    UiManager* ui = Game::UI().Get();
    // Looks the window up in the manager's cache; without a manager or a cached window nothing
    // happens. A window already closing is left alone, so Close is not called twice.
    SettingsUi* window = ui != nullptr ? ui->FindCachedUiElement<SettingsUi>() : nullptr;
    if (window != nullptr && window->IsShown && !window->IsClosing) window->Close();
}

void SettingsUi::OnCreate() {
    // The base class creates its part first. A template without a header or header text simply
    // gets no title.
    TabbedWindow<SettingsTabUi>::OnCreate();
    if (header && header->HeaderText) header->HeaderText->SetLocalizedText("popup.settings.header");
}

}  // namespace tolvan
