#pragma once

// The record of the scene being played (its music and ambience among it), for the audio
// below the travel that loads it. The client implements it on its travel and installs it
// at start-up (client/InstallPorts).

#include <memory>

#include "core/Port.h"

namespace tolvan {

class SceneDesc;

class ICurrentSceneRecord : public Port<ICurrentSceneRecord> {
public:
    static constexpr const char* PortName = "ICurrentSceneRecord";

    virtual ~ICurrentSceneRecord() = default;

    // None before the first scene.
    virtual std::shared_ptr<const SceneDesc> CurrentSceneDesc() const = 0;
};

}  // namespace tolvan
