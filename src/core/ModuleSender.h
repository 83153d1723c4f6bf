#pragma once

// The one way game code sends a module to the server. The live server connection installs
// itself as the sender; while none is installed a send is refused and the caller decides
// how loudly to say so.

namespace tolvan {

namespace protocol {
class IModule;
}

class ModuleSender {
public:
    virtual ~ModuleSender() = default;

    // Encodes and writes the module; an encoding failure throws protocol::EncodeError.
    virtual void Send(const protocol::IModule& module) = 0;

    // Sends on the installed sender; false when none is installed.
    static bool SendToServer(const protocol::IModule& module);

    // The newest sender wins; Uninstall only removes the one installed.
    static void Install(ModuleSender* sender);
    static void Uninstall(ModuleSender* sender);
    static ModuleSender* Current();
};

}  // namespace tolvan
