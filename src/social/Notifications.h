#pragma once

#include <memory>

#include "protocol/SceneNotificationsResponseModule.h"

namespace tolvan {

// The last scene notifications the server sent; the world map reads them.
class Notifications {
public:
    Notifications() = default;

    // None until the first message.
    std::shared_ptr<const protocol::SceneNotificationsResponseModule> SceneNotification;
};

}  // namespace tolvan
