#pragma once

// Base64 with the standard alphabet and '=' padding.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan::engine {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    // nullopt for a length that is not a multiple of 4, a character outside the alphabet,
    // misplaced padding, or non-zero bits after the last full byte.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
    static std::optional<std::string> DecodeToString(std::string_view text);
    // The URL-safe alphabet ('-' and '_'), padding optional on decode (web tokens).
    static std::optional<std::vector<std::uint8_t>> DecodeUrl(std::string_view text);
};

}  // namespace tolvan::engine
