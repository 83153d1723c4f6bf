#pragma once

// Whether the scene being played is the player's own, for the widgets that show only there.
// The client answers it from the current scene view and installs it at start-up
// (client/InstallPorts).

#include "core/Port.h"

namespace tolvan {

class ICurrentSceneOwnership : public Port<ICurrentSceneOwnership> {
public:
    static constexpr const char* PortName = "ICurrentSceneOwnership";

    virtual ~ICurrentSceneOwnership() = default;

    // False while there is no scene.
    virtual bool IsMyScene() const = 0;
};

}  // namespace tolvan
