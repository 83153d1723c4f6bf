#include "net/ServerAnnouncementManager.h"

#include "core/Game.h"
#include "engine/app/Log.h"
#include "net/time/ServerTime.h"
#include "ui/popups/ServerAnnouncementUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void ServerAnnouncementManager::ShowAnnouncement(const protocol::ShowAnnouncementResponseModule& announcement) {
    if (announcement.timeout < ServerTime::GetCurrentServerTime()) return;
    activeAnnouncement = announcement;
    engine::Debug::LogWarning("ANNOUNCEMENT: " + announcement.text);
    if (UiManager* ui = Game::UI().Get()) {
        if (ServerAnnouncementUi* window = ui->Catalogue().ServerAnnouncementUi.Instance().Get())
            window->SetAnnouncement(announcement.text, announcement.timeout);
    }
}

void ServerAnnouncementManager::RefreshAnnouncement() {
    if (activeAnnouncement) ShowAnnouncement(*activeAnnouncement);
}

void ServerAnnouncementManager::ClearAnnouncement() {
    activeAnnouncement.reset();
    // A window never made stays unmade.
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    if (ServerAnnouncementUi* window = ui->Catalogue().ServerAnnouncementUi.NonCreateInstance().Get())
        window->ClearAnnouncement();
}

}  // namespace tolvan
