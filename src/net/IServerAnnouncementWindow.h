#pragma once

// The window that shows the server's announcement until it ends. The client implements it
// on the popups' announcement window (client/ServerAnnouncementWindow) and installs it at
// start-up (client/InstallPorts).

#include <cstdint>
#include <string>

#include "core/Port.h"

namespace tolvan {

class IServerAnnouncementWindow : public Port<IServerAnnouncementWindow> {
public:
    static constexpr const char* PortName = "IServerAnnouncementWindow";

    virtual ~IServerAnnouncementWindow() = default;

    // Shows `text` until the server time `timeout`, making the window when there is none.
    virtual void Show(const std::string& text, int64_t timeout) = 0;
    // Takes the announcement off a window that was made; makes none.
    virtual void Clear() = 0;
};

}  // namespace tolvan
