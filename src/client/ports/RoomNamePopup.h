#pragma once

// The avatars' room-name popup for the room decoration window.

#include "buildings/ui/IRoomNamePopup.h"

namespace tolvan {

class RoomNamePopup final : public IRoomNamePopup {
public:
    BaseUiElement* OpenRoomNamePopup(RoomView& room) override;
};

}  // namespace tolvan
