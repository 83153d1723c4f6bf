#pragma once

// The room decoration window as the house's head-up button reaches it: the window belongs to
// the buildings' windows above the HUD; the client implements this on it and installs it.

#include "core/Port.h"

namespace tolvan {

class IRoomDecorationWindow : public Port<IRoomDecorationWindow> {
public:
    static constexpr const char* PortName = "IRoomDecorationWindow";

    virtual ~IRoomDecorationWindow() = default;

    virtual void OpenRoomDecoration() = 0;
};

}  // namespace tolvan
