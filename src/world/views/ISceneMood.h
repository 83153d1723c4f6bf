#pragma once

// The scene's mood (time of day and weather), which the scene's view asks for when it
// spawns so that every scene has its own from the start. The client implements it on the
// level mood controller (client/ports/SceneMood) and installs it at start-up
// (client/InstallPorts).

#include "core/Port.h"

namespace tolvan {

class ISceneMood : public Port<ISceneMood> {
public:
    static constexpr const char* PortName = "ISceneMood";

    virtual ~ISceneMood() = default;

    virtual void CreateForScene() = 0;
};

}  // namespace tolvan
