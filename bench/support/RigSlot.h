#pragma once

// A benchmark's rig, made on first use and released by the benchmark that is done with it:
// kept in a static to the program's end, its player would tear the world down at exit
// after the registries it reaches were gone.

#include <memory>

namespace tolvan::bench {

template <typename Rig>
std::unique_ptr<Rig>& RigSlot() {
    static std::unique_ptr<Rig> rig;
    return rig;
}

template <typename Rig>
Rig& TheRig() {
    std::unique_ptr<Rig>& slot = RigSlot<Rig>();
    if (!slot) slot = std::make_unique<Rig>();
    return *slot;
}

template <typename Rig>
void ReleaseRig() {
    RigSlot<Rig>().reset();
}

}  // namespace tolvan::bench
