/*
 * Opens the build menu through the window manager, and does nothing when the manager or the menu
 * is absent.
 */
#include "client/ports/BuildMenuWindow.h"

#include "buildings/ui/BuildingMenuUi.h"
#include "core/Game.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void BuildMenuWindow::OpenBuildMenu() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    if (BuildingMenuUi* menu = ui->GetUiElementInstance<BuildingMenuUi>()) menu->Open();
}

}  // namespace tolvan
