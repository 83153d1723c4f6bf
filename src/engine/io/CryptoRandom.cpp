#include "engine/io/CryptoRandom.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include <openssl/rand.h>

namespace tolvan::engine {

void CryptoRandom::Fill(std::span<std::uint8_t> out) {
    // RAND_bytes takes an int count; large requests go in pieces.
    std::size_t offset = 0;
    while (offset < out.size()) {
        const std::size_t chunk = std::min<std::size_t>(out.size() - offset, INT_MAX);
        if (RAND_bytes(out.data() + offset, static_cast<int>(chunk)) != 1) {
            throw std::runtime_error("CryptoRandom: the system's random source failed");
        }
        offset += chunk;
    }
}

std::vector<std::uint8_t> CryptoRandom::Bytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    Fill(bytes);
    return bytes;
}

std::string CryptoRandom::HexUpper(std::size_t count) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    const std::vector<std::uint8_t> bytes = Bytes(count);
    std::string text;
    text.reserve(count * 2);
    for (const std::uint8_t byte : bytes) {
        text.push_back(Digits[byte >> 4]);
        text.push_back(Digits[byte & 0x0F]);
    }
    return text;
}

}  // namespace tolvan::engine
