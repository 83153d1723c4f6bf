#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace tolvan::protocol {

class BigEndianBinaryReader;
class IModule;
struct FieldInfo;

// Which side builds and sends a module.
enum class Direction : uint8_t {
    Client,
    Server,
    Both,
    None,
};

// Describes one module class of the catalogue.
struct ClassInfo {
    const char* name;
    int16_t id;
    const ClassInfo* base;  // nullptr for a root class
    Direction sentBy;
    const char* family;       // the catalogue file it comes from
    const FieldInfo* fields;  // own fields in wire order
    std::size_t fieldCount;
    std::unique_ptr<IModule> (*create)();  // a new empty module
    uint16_t minWireSize;                  // smallest complete encoding, own id included
    int16_t estimatedLength;
    bool isFinal;  // no class derives from it
    // A new module read from a reader standing just after its id: create() and read()
    // in one call, so decoding pays for one indirect call rather than two.
    std::unique_ptr<IModule> (*decode)(BigEndianBinaryReader& reader);

    // Defined with FieldInfo (protocol/FieldInfo.h).
    std::span<const FieldInfo> ownFields() const noexcept;
    uint16_t unsignedId() const noexcept { return static_cast<uint16_t>(id); }

    // Whether this class is other or derives from it.
    bool isA(const ClassInfo& other) const noexcept {
        for (const ClassInfo* c = this; c; c = c->base)
            if (c == &other) return true;
        return false;
    }
};

}  // namespace tolvan::protocol
