#include "engine/io/Base64.h"

#include <array>

namespace tolvan::engine {

namespace {

constexpr char StandardAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char UrlAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

constexpr std::array<std::int8_t, 256> ReverseOf(const char* alphabet) {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) entry = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr auto StandardReverse = ReverseOf(StandardAlphabet);
constexpr auto UrlReverse = ReverseOf(UrlAlphabet);

std::string EncodeWith(const std::uint8_t* data, std::size_t size) {
    std::string text;
    text.reserve((size + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const std::uint32_t group = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        text.push_back(StandardAlphabet[(group >> 18) & 63]);
        text.push_back(StandardAlphabet[(group >> 12) & 63]);
        text.push_back(StandardAlphabet[(group >> 6) & 63]);
        text.push_back(StandardAlphabet[group & 63]);
    }
    const std::size_t rest = size - i;
    if (rest == 1) {
        const std::uint32_t group = std::uint32_t{data[i]} << 16;
        text.push_back(StandardAlphabet[(group >> 18) & 63]);
        text.push_back(StandardAlphabet[(group >> 12) & 63]);
        text += "==";
    } else if (rest == 2) {
        const std::uint32_t group = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8);
        text.push_back(StandardAlphabet[(group >> 18) & 63]);
        text.push_back(StandardAlphabet[(group >> 12) & 63]);
        text.push_back(StandardAlphabet[(group >> 6) & 63]);
        text.push_back('=');
    }
    return text;
}

// Decodes `text` whose padding has already been checked and removed: its length mod 4
// is 0, 2 or 3. Leftover bits of a short last group must be zero (canonical form).
std::optional<std::vector<std::uint8_t>> DecodeUnpadded(std::string_view text,
                                                        const std::array<std::int8_t, 256>& reverse) {
    if (text.size() % 4 == 1) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const std::int8_t value = reverse[static_cast<unsigned char>(c)];
        if (value < 0) return std::nullopt;
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    if (bits > 0 && (buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
    return bytes;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) { return EncodeWith(bytes.data(), bytes.size()); }

std::string Base64::Encode(std::string_view bytes) {
    return EncodeWith(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    return DecodeUnpadded(text.substr(0, text.size() - padding), StandardReverse);
}

std::optional<std::string> Base64::DecodeToString(std::string_view text) {
    auto bytes = Decode(text);
    if (!bytes.has_value()) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<std::uint8_t>> Base64::DecodeUrl(std::string_view text) {
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    if (padding > 0 && text.size() % 4 != 0) return std::nullopt;
    return DecodeUnpadded(text.substr(0, text.size() - padding), UrlReverse);
}

}  // namespace tolvan::engine
