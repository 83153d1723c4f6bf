#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "protocol/BigEndianBinaryReader.h"
#include "protocol/Catalogue.h"
#include "protocol/DecodeError.h"
#include "protocol/EncodeError.h"
#include "protocol/IModule.h"

namespace tolvan::protocol {

// The complete wire form of a module. Throws EncodeError, and hands out nothing, when
// a value exceeds what the format carries.
std::vector<uint8_t> encodeModule(const IModule& module);

// The module of the class with that id read from a reader standing just after the id,
// or nullptr for id 0 and ids outside the catalogue: what ModuleFactory::decodeInstance
// does, without its two calls. Throws DecodeError as decodeModule does.
inline std::unique_ptr<IModule> decodeModuleWithId(int16_t id, BigEndianBinaryReader& reader) {
    const ClassInfo* cls = findClass(id);
    return cls ? cls->decode(reader) : nullptr;
}

// Decodes one frame: the 16-bit id, then the module. Returns nullptr when the id is 0
// or outside the catalogue. Throws DecodeError for bytes that do not hold a complete
// module. Bytes after the module are ignored.
// Inline: besides the class's own decode it is a lookup, and a call of its own cost a
// tenth of decoding a small module.
inline std::unique_ptr<IModule> decodeModule(std::span<const uint8_t> frame) {
    BigEndianBinaryReader reader(frame);
    const int16_t id = reader.ReadInt16();
    return decodeModuleWithId(id, reader);
}

struct DecodeResult {
    std::unique_ptr<IModule> module;  // nullptr on failure and for unknown ids
    int16_t id = 0;                   // the frame's id when it had one
    std::string error;                // empty on success

    bool ok() const noexcept { return module != nullptr; }
};

// decodeModule without exceptions: unknown ids and malformed frames both give an
// error text naming what went wrong.
DecodeResult tryDecodeModule(std::span<const uint8_t> frame) noexcept;

}  // namespace tolvan::protocol
