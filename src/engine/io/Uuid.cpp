/*
 * Makes version-4 identifiers by filling 16 random bytes and formatting them, and checks the text
 * shape of identifiers.
 */
#include "engine/io/Uuid.h"

#include "engine/io/CryptoRandom.h"

namespace tolvan::engine {

std::string Uuid::NewV4() {
    std::array<std::uint8_t, 16> bytes{};
    CryptoRandom::Fill(bytes);
    return FormatV4(bytes);
}

std::string Uuid::FormatV4(std::array<std::uint8_t, 16> bytes) {
    // The low four bits stay random: 0xAB becomes 0x4B, so the third group starts with 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // These are byte indexes; in the text the dashes land at 8, 13, 18 and 23, the positions
        // IsWellFormed tests.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(Digits[bytes[i] >> 4]);
        text.push_back(Digits[bytes[i] & 0x0F]);
    }
    return text;
}

// Tests the shape alone, so identifiers of other versions pass too.
bool Uuid::IsWellFormed(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

}  // namespace tolvan::engine
