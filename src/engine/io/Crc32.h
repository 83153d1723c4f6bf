#pragma once

// The CRC-32 (zlib's polynomial) that bundle indexes carry for each bundle file.

#include <cstdint>
#include <string_view>

namespace tolvan::engine {

class Crc32 {
public:
    Crc32() = delete;

    static std::uint32_t Of(std::string_view bytes);
};

}  // namespace tolvan::engine
