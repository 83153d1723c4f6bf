#pragma once

#include <cstdint>

namespace tolvan::protocol {

// Byte order of an endian converter, reader or writer. The wire uses Big only.
enum class Endian : uint8_t {
    Big = 0,
    Little = 1,
};

}  // namespace tolvan::protocol
