#pragma once

// What the device says about itself. The headless device reports its machine and kernel.

#include <string>

namespace tolvan::engine {

class SystemInfo {
public:
    static std::string deviceModel();
    static std::string operatingSystem();
    // GPU instancing; the headless device has it unless a test takes it away.
    static bool supportsInstancing();
    static void SetSupportsInstancing(bool supported);
};

}  // namespace tolvan::engine
