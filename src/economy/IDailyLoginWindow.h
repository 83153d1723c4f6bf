#pragma once

// The daily-login window, above the economy model. The client implements it on the window
// (client/DailyLoginWindow) and installs it at start-up (client/InstallPorts).

#include <cstdint>
#include <functional>

#include "core/Port.h"

namespace tolvan {

class IDailyLoginWindow : public Port<IDailyLoginWindow> {
public:
    static constexpr const char* PortName = "IDailyLoginWindow";
    // Seconds from the server's day to the window taking its place in the popup queue.
    static constexpr float QueueDelaySeconds = 0.25f;

    virtual ~IDailyLoginWindow() = default;

    // Makes a new window for `day` (0-based) and queues it; when its turn comes it opens on
    // that day, and closing it runs `claimAction` once.
    virtual void ShowDailyLogin(int16_t day, std::function<void()> claimAction) = 0;
    // From the news level on, opens the news popup on the first urgent news not read yet.
    virtual void ShowNewsPopup() {}
};

}  // namespace tolvan
