#pragma once

// The views of the scene being played, for the session's handlers below them: told when
// the server's scene data has arrived, and asked whose farm the scene is. The client
// implements it on the world's views and installs it at start-up (client/InstallPorts).

#include "core/Port.h"

namespace tolvan {

class ISceneViews : public Port<ISceneViews> {
public:
    static constexpr const char* PortName = "ISceneViews";

    virtual ~ISceneViews() = default;

    // Runs the sync step of every live object view.
    virtual void SceneSyncCompleted() = 0;
    // Whether the scene being played is the farm of another player.
    virtual bool IsFriendsFarm() const = 0;
};

}  // namespace tolvan
