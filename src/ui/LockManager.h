#pragma once

// The interaction locks (tutorial and popups lock the world or the UI).

#include <cstdint>
#include <vector>

namespace tolvan {

class LockManager {
public:
    LockManager() = default;

    bool WorldLockAll = false;
    bool UiLockAll = false;
    std::vector<int32_t> LockedDescIds;
};

}  // namespace tolvan
