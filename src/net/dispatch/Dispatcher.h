#pragma once

// The plain dispatcher of the protocol library: one handler per exact message class, no
// holding back. A network layer built without a dispatcher gets one of these.

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "core/ModuleHandler.h"
#include "net/dispatch/IDispatcher.h"

namespace tolvan {

class Dispatcher : public IDispatcher {
public:
    // Throws std::logic_error when the class has a handler already.
    template <class TModule, class Handler = HandleMessage<TModule>>
    void Register(Handler handler) {
        const protocol::ClassInfo* info = &TModule::kInfo;
        if (handlers.contains(info)) {
            throw std::logic_error(std::string("A handler is registered already for module: ") + info->name);
        }
        handlers.emplace(info, ModuleHandler::Of<TModule>(std::move(handler)));
    }

    // The handler of the module's exact class, if there is one; nothing otherwise.
    void Dispatch(ModulePtr module) override;

private:
    std::unordered_map<const protocol::ClassInfo*, ModuleHandler> handlers;
};

}  // namespace tolvan
