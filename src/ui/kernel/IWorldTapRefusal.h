#pragma once

// How the interaction lock tells the player that a world object may not be tapped: a text
// floating over the object. The client implements it on the world's text messages and
// installs it at start-up (client/InstallPorts).

#include <string>

#include "core/Port.h"

namespace tolvan {

namespace engine {
class Component;
}

class IWorldTapRefusal : public Port<IWorldTapRefusal> {
public:
    static constexpr const char* PortName = "IWorldTapRefusal";

    virtual ~IWorldTapRefusal() = default;

    // `worldObject` is the object view that was tapped; a text shown over it less than
    // `antiSpamSeconds` ago is not shown again.
    virtual void ShowRefusal(const engine::Component& worldObject, const std::string& text, float antiSpamSeconds) = 0;
};

}  // namespace tolvan
