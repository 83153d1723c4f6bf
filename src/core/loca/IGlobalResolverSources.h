#pragma once

// The game state behind the placeholders every text may use, for the texts below the scene
// and avatar side that holds it. The client implements it on the scene and the own farmer
// and installs it at start-up (client/InstallPorts).

#include <optional>
#include <string>

#include "core/Port.h"

namespace tolvan {

class IGlobalResolverSources : public Port<IGlobalResolverSources> {
public:
    static constexpr const char* PortName = "IGlobalResolverSources";

    virtual ~IGlobalResolverSources() = default;

    // The own farmer's player name; nullopt while there is no own farmer.
    virtual std::optional<std::string> PlayerName() const = 0;
    // The text key (locaName) of the current scene's scene group; nullopt without a scene.
    virtual std::optional<std::string> CurrentLocationKey() const = 0;
    // When the current scene is a farm: the name of its owner; else nullopt.
    virtual std::optional<std::string> FarmOwnerName() const = 0;
};

}  // namespace tolvan
