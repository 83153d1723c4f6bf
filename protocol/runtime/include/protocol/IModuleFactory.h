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
    // A new module of the class with that id read from a reader standing just after
    // the id, or nullptr when createInstance gives none. Throws DecodeError as read() does.
    virtual std::unique_ptr<IModule> decodeInstance(int16_t id, BigEndianBinaryReader& reader) const {
        std::unique_ptr<IModule> m = createInstance(id);
        if (m) m->read(reader);
        return m;
    }
};

}  // namespace tolvan::protocol
