#pragma once

// The player's current level, for the records whose values go by it (the energy limit).
// The level is the experience model's, above the records; the client implements this on
// that model (client/PlayerExpLevel) and installs it at start-up (client/InstallPorts).

#include <cstdint>

#include "core/Port.h"

namespace tolvan {

class IPlayerLevel : public Port<IPlayerLevel> {
public:
    static constexpr const char* PortName = "IPlayerLevel";

    virtual ~IPlayerLevel() = default;

    virtual int32_t Level() const = 0;
};

}  // namespace tolvan
