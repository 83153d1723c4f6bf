#pragma once

namespace tolvan {

// The last scene notifications the server sent; the world map reads them.
class Notifications {
public:
    Notifications() = default;
};

}  // namespace tolvan
