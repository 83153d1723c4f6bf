#pragma once

// What the device says about itself. The headless device reports its machine and kernel.

#include <string>

namespace tolvan::engine {

class SystemInfo {
public:
    static std::string deviceModel();
    static std::string operatingSystem();
};

}  // namespace tolvan::engine
