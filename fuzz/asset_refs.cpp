// Holds the one-pass reference scanner to a reader of the whole parsed tree: for any bytes,
// both must refuse the text, or both must find the same references and the same errors.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "../tests/support/AssetRefTreeReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (tolvan::testing::ScanRefs(text) != tolvan::testing::ReadTreeRefs(text)) std::abort();
    return 0;
}
