// Decodes arbitrary bytes as a module frame. A frame either fails with DecodeError or
// gives a module whose encoding is stable: encoding it, decoding that and encoding
// again gives the same bytes.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "protocol/ModuleCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tolvan::protocol;
    auto first = tryDecodeModule(std::span<const uint8_t>(data, size));
    if (!first.ok()) return 0;
    auto bytes = encodeModule(*first.module);
    auto second = decodeModule(bytes);
    if (!second || encodeModule(*second) != bytes) std::abort();
    return 0;
}
