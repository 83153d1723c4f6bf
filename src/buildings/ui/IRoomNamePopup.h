#pragma once

// The room-name popup as the room decoration window reaches it: the popup belongs to the
// avatars' windows, above the buildings' ones; the client implements this and installs it.

#include "core/Port.h"

namespace tolvan {

class BaseUiElement;
class RoomView;

class IRoomNamePopup : public Port<IRoomNamePopup> {
public:
    static constexpr const char* PortName = "IRoomNamePopup";

    virtual ~IRoomNamePopup() = default;

    // Sets the popup up for the room and opens it; the popup, made on the first call and
    // kept, or null when it cannot be made.
    virtual BaseUiElement* OpenRoomNamePopup(RoomView& room) = 0;
};

}  // namespace tolvan
