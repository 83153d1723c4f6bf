#pragma once

// A handler of one message class that the dispatcher calls directly: the callable is kept as
// its own type and reached through one plain function that casts the module to the class
// it was registered for. A dispatch is then a single indirect call into the handler, not a
// type-erased callable that calls another one for the cast. Copies share the callable, as the
// feature registry hands one handler to each dispatcher it fills.

#include <memory>
#include <type_traits>
#include <utility>

#include "protocol/IModule.h"

namespace tolvan {

class ModuleHandler {
public:
    ModuleHandler() = default;

    // `handler` is called with the module as a `const TModule&`; the dispatcher guarantees
    // the module's exact class.
    template <class TModule, class Handler>
    static ModuleHandler Of(Handler handler) {
        using Callable = std::decay_t<Handler>;
        ModuleHandler made;
        made.target = std::make_shared<Callable>(std::move(handler));
        made.invoke = [](void* held, const protocol::IModule& module) {
            (*static_cast<Callable*>(held))(static_cast<const TModule&>(module));
        };
        return made;
    }

    void operator()(const protocol::IModule& module) const { invoke(target.get(), module); }
    explicit operator bool() const { return invoke != nullptr; }

private:
    std::shared_ptr<void> target;
    void (*invoke)(void*, const protocol::IModule&) = nullptr;
};

}  // namespace tolvan
