#pragma once

#include <cstdint>
#include <memory>

#include "protocol/IModule.h"

namespace tolvan::protocol {

class IModuleFactory {
public:
    virtual ~IModuleFactory() = default;
    // A new empty module of the class with that id, or nullptr for id 0 and ids
    // outside the catalogue.
    virtual std::unique_ptr<IModule> createInstance(int16_t id) const = 0;
};

}  // namespace tolvan::protocol
