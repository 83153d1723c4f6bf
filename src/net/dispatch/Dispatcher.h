#pragma once

// The plain dispatcher of the protocol library: one handler per exact message class, no
// holding back. A network layer built without a dispatcher gets one of these.

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "net/dispatch/IDispatcher.h"

namespace tolvan {

class Dispatcher : public IDispatcher {
public:
    // Throws std::logic_error when the class has a handler already.
    template <class TModule>
    void Register(HandleMessage<TModule> handler) {
        const protocol::ClassInfo* info = &TModule::kInfo;
        if (handlers.contains(info)) {
            throw std::logic_error(std::string("A handler is registered already for module: ") + info->name);
        }
        handlers.emplace(info, [handler = std::move(handler)](const protocol::IModule& module) {
            handler(static_cast<const TModule&>(module));
        });
    }

    // The handler of the module's exact class, if there is one; nothing otherwise.
    void Dispatch(ModulePtr module) override;

private:
    std::unordered_map<const protocol::ClassInfo*, HandleMessage<protocol::IModule>> handlers;
};

}  // namespace tolvan
