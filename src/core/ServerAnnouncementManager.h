#pragma once

namespace tolvan {

// Holds the announcement the server pushes so the scene can show it again after a load.
class ServerAnnouncementManager {
public:
    ServerAnnouncementManager() = default;
};

}  // namespace tolvan
