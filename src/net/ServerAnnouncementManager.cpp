#include "net/ServerAnnouncementManager.h"

#include "engine/app/Log.h"
#include "net/ServerTime.h"

namespace tolvan {

void ServerAnnouncementManager::ShowAnnouncement(const protocol::ShowAnnouncementResponseModule& announcement) {
    if (announcement.timeout < ServerTime::GetCurrentServerTime()) return;
    activeAnnouncement = announcement;
    engine::Debug::LogWarning("ANNOUNCEMENT: " + announcement.text);
}

void ServerAnnouncementManager::RefreshAnnouncement() {
    if (activeAnnouncement) ShowAnnouncement(*activeAnnouncement);
}

void ServerAnnouncementManager::ClearAnnouncement() { activeAnnouncement.reset(); }

}  // namespace tolvan
