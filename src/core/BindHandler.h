#pragma once

#include <memory>
#include <utility>

namespace tolvan {

// A handler method of a feature's handler object as the callable a registry or dispatcher
// takes. The callable shares the object, so it stays valid for as long as any copy is
// registered; the module type comes from the method, so registering it under another
// message class does not compile.
template <class THandlers, class TModule>
auto BindHandler(std::shared_ptr<THandlers> handlers, void (THandlers::*method)(const TModule&)) {
    return [handlers = std::move(handlers), method](const TModule& message) { ((*handlers).*method)(message); };
}

}  // namespace tolvan
