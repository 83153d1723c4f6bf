#pragma once

// Logs the animation states it is attached to as they are entered and left. Art assets
// attach it to states; the animator calls it.

#include <cstdint>

namespace tolvan {

class DebugStateBehaviour {
public:
    virtual ~DebugStateBehaviour() = default;

    // "STATE ENTER <hash>" in ConsoleColors::Lila.
    virtual void OnStateEnter(std::int32_t fullPathHash);
    // "STATE EXIT <hash>" in ConsoleColors::Lila.
    virtual void OnStateExit(std::int32_t fullPathHash);
};

}  // namespace tolvan
