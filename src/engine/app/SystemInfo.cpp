/*
 * Builds device descriptions from uname on each call, with fixed text if it fails, and holds the
 * instancing switch.
 */
#include "engine/app/SystemInfo.h"

#include <sys/utsname.h>

namespace tolvan::engine {

std::string SystemInfo::deviceModel() {
    utsname name{};
    if (uname(&name) != 0) return "Headless";
    return std::string("Headless ") + name.machine;
}

std::string SystemInfo::operatingSystem() {
    utsname name{};
    if (uname(&name) != 0) return "Unknown";
    return std::string(name.sysname) + " " + name.release;
}

namespace {
// One flag for the whole process, so a changed value stays until set again.
bool instancing = true;
}  // namespace

bool SystemInfo::supportsInstancing() { return instancing; }
void SystemInfo::SetSupportsInstancing(bool supported) { instancing = supported; }

}  // namespace tolvan::engine
