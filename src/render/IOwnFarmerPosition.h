#pragma once

// Where the player's own farmer stands, for the camera that focuses on it. The farmer lives
// in the avatars, above the camera, so the camera asks through this port: the avatars
// implement it (avatars/OwnFarmerPosition) and the client installs it (client/InstallPorts).

#include <optional>

#include "core/Port.h"
#include "engine/math/Math.h"

namespace tolvan {

class IOwnFarmerPosition : public Port<IOwnFarmerPosition> {
public:
    static constexpr const char* PortName = "IOwnFarmerPosition";

    virtual ~IOwnFarmerPosition() = default;

    // The own farmer's position (Game::Me); none while no farmer is possessed.
    virtual std::optional<engine::Vector3> Position() const = 0;
};

}  // namespace tolvan
