#pragma once

#include <optional>

#include "protocol/ShowAnnouncementResponseModule.h"

namespace tolvan {

// Holds the announcement the server pushes so the scene can show it again after a load.
class ServerAnnouncementManager {
public:
    ServerAnnouncementManager() = default;

    // An announcement that already ended is ignored (the active one stays); otherwise it
    // becomes the active one and is logged as a warning.
    void ShowAnnouncement(const protocol::ShowAnnouncementResponseModule& announcement);
    // Shows the active announcement again, if any.
    void RefreshAnnouncement();
    // Forgets the active announcement.
    void ClearAnnouncement();

    const std::optional<protocol::ShowAnnouncementResponseModule>& ActiveAnnouncement() const {
        return activeAnnouncement;
    }

private:
    std::optional<protocol::ShowAnnouncementResponseModule> activeAnnouncement;
};

}  // namespace tolvan
