#pragma once

// The screen a room change happens behind: the quick transition covers the view, the room
// changes, the transition uncovers it. The client implements it on the screens' quick
// transition (client/QuickRoomChangeTransition) and installs it at start-up
// (client/InstallPorts).

#include <functional>

#include "core/Port.h"

namespace tolvan {

class IRoomChangeTransition : public Port<IRoomChangeTransition> {
public:
    static constexpr const char* PortName = "IRoomChangeTransition";

    virtual ~IRoomChangeTransition() = default;

    // Runs `action` once the transition covers the view; at once without a window manager
    // or its transition screen.
    virtual void RunBehindTransition(std::function<void()> action) = 0;
};

}  // namespace tolvan
