#pragma once

// The room decoration window of the buildings' windows.

#include "ui/hud/IRoomDecorationWindow.h"

namespace tolvan {

class RoomDecorationWindow final : public IRoomDecorationWindow {
public:
    void OpenRoomDecoration() override;
};

}  // namespace tolvan
