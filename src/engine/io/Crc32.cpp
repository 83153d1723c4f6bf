#include "engine/io/Crc32.h"

#include <zlib.h>

namespace tolvan::engine {

std::uint32_t Crc32::Of(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes the length as uInt; feed large buffers in pieces.
    constexpr std::size_t kPiece = 1u << 30;
    for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
        const std::size_t length = std::min(kPiece, bytes.size() - at);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(length));
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace tolvan::engine
