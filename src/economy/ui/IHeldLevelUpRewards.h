#pragma once

// The head-up display holds the currency and energy rewards of a level-up back while the
// level-up window covers it; the window hands them over once it has fully closed. The
// client implements it on the currency and energy panels (client/HudLevelUpRewards) and
// installs it at start-up (client/InstallPorts).

#include "core/Port.h"

namespace tolvan {

class IHeldLevelUpRewards : public Port<IHeldLevelUpRewards> {
public:
    static constexpr const char* PortName = "IHeldLevelUpRewards";

    virtual ~IHeldLevelUpRewards() = default;

    // The held currencies first, then the held energy.
    virtual void ReleaseHeldLevelUpRewards() = 0;
};

}  // namespace tolvan
