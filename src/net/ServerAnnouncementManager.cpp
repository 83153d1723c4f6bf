/*
 * Keeps the latest announcement that had not ended when it arrived and passes it to the
 * announcement window if one can be reached. Showing it again takes the same path as a new one, so
 * the end time is checked each time.
 */
#include "net/ServerAnnouncementManager.h"

#include "engine/app/Log.h"
#include "net/IServerAnnouncementWindow.h"
#include "net/time/ServerTime.h"

namespace tolvan {

void ServerAnnouncementManager::ShowAnnouncement(const protocol::ShowAnnouncementResponseModule& announcement) {
    // An announcement whose timeout equals the current server time is still shown.
    if (announcement.timeout < ServerTime::GetCurrentServerTime()) return;
    activeAnnouncement = announcement;
    engine::Debug::LogWarning("ANNOUNCEMENT: " + announcement.text);
    if (IServerAnnouncementWindow* window = IServerAnnouncementWindow::Reach("ServerAnnouncementManager"))
        window->Show(announcement.text, announcement.timeout);
}

void ServerAnnouncementManager::RefreshAnnouncement() {
    // One that has ended since is not shown, but it stays stored.
    if (activeAnnouncement) ShowAnnouncement(*activeAnnouncement);
}

void ServerAnnouncementManager::ClearAnnouncement() {
    activeAnnouncement.reset();
    if (IServerAnnouncementWindow* window = IServerAnnouncementWindow::Reach("ServerAnnouncementManager"))
        window->Clear();
}

}  // namespace tolvan
