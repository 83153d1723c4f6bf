/*
 * Hands the server's text to the catalogue's announcement window, looking it up anew on each call.
 * Showing goes through Instance and clearing through NonCreateInstance. Without a window manager
 * both do nothing, and the text is not kept for later.
 */
#include "client/ports/ServerAnnouncementWindow.h"

#include "core/Game.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ServerAnnouncementUi.h"

namespace tolvan {

void ServerAnnouncementWindow::Show(const std::string& text, int64_t timeout) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    if (ServerAnnouncementUi* window = ui->Catalogue().ServerAnnouncementUi.Instance().Get())
        window->SetAnnouncement(text, timeout);
}

void ServerAnnouncementWindow::Clear() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // A window never made stays unmade.
    if (ServerAnnouncementUi* window = ui->Catalogue().ServerAnnouncementUi.NonCreateInstance().Get())
        window->ClearAnnouncement();
}

}  // namespace tolvan
