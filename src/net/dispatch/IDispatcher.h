#pragma once

// Where a network layer hands every decoded module. A dispatched module belongs to the
// dispatcher from then on (it may hold it back and process it later); it has no other
// owner, so nothing counts references on the way.

#include <functional>
#include <memory>

#include "protocol/IModule.h"

namespace tolvan {

using ModulePtr = std::unique_ptr<protocol::IModule>;

// A handler of one message class.
template <class TModule>
using HandleMessage = std::function<void(const TModule&)>;

class IDispatcher {
public:
    virtual ~IDispatcher() = default;
    virtual void Dispatch(ModulePtr module) = 0;
};

}  // namespace tolvan
