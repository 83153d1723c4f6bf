#pragma once

// Random bytes from the system's cryptographic source (OpenSSL). For identifiers and
// tokens; never for game logic, which needs the reproducible Rng.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tolvan::engine {

class CryptoRandom {
public:
    // Fills `out`; throws std::runtime_error when the source fails (it does not on a
    // working system, and a weak fallback would be worse than stopping).
    static void Fill(std::span<std::uint8_t> out);
    static std::vector<std::uint8_t> Bytes(std::size_t count);
    // `count` bytes as upper-case hexadecimal pairs without separators.
    static std::string HexUpper(std::size_t count);
};

}  // namespace tolvan::engine
