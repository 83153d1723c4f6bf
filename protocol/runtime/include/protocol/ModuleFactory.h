#pragma once

#include "protocol/IModuleFactory.h"

namespace tolvan::protocol {

// Knows exactly the classes of the catalogue.
class ModuleFactory final : public IModuleFactory {
public:
    // The one instance, made on first use.
    static const ModuleFactory& get();

    std::unique_ptr<IModule> createInstance(int16_t id) const override;
    std::unique_ptr<IModule> decodeInstance(int16_t id, BigEndianBinaryReader& reader) const override;

private:
    ModuleFactory() = default;
};

}  // namespace tolvan::protocol
