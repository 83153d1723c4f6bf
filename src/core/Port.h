#pragma once

// The way up for a lower layer: an interface of one concern that a higher layer implements
// and the client installs at start-up (client/InstallPorts). The client refuses to start
// while one is missing, so a missing one at use is a start-up fault: logged as an error,
// and the step is not taken.
//
//     class IDeepLinkTargets : public Port<IDeepLinkTargets> {
//     public:
//         static constexpr const char* PortName = "IDeepLinkTargets";
//         ...
//     };
//
// A test that puts its own implementation in keeps the one it replaced and puts it back.

#include <string>

#include "engine/app/Log.h"

namespace tolvan {

template <typename Interface>
class Port {
public:
    static void Install(Interface* implementation) { slot = implementation; }
    static Interface* Installed() { return slot; }

    // The installed implementation for `user`; null, logged, when none is installed.
    static Interface* Reach(const char* user) {
        if (slot == nullptr) {
            engine::Debug::LogError(std::string(user) + ": no " + Interface::PortName + " is installed");
        }
        return slot;
    }

protected:
    Port() = default;
    ~Port() = default;

private:
    static inline Interface* slot = nullptr;
};

}  // namespace tolvan
