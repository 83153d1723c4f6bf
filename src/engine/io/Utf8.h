#pragma once

// UTF-8 helpers. Valid means well-formed by RFC 3629: no overlong forms, no surrogates,
// nothing above U+10FFFF.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan::engine {

class Utf8 {
public:
    static bool IsValid(std::string_view text);
    // Code points in `text`; nullopt when it is not valid.
    static std::optional<std::size_t> CodePointCount(std::string_view text);
    static std::optional<std::vector<char32_t>> Decode(std::string_view text);
    // nullopt when a value is a surrogate or above U+10FFFF.
    static std::optional<std::string> Encode(const std::vector<char32_t>& codePoints);
    static std::optional<std::string> Encode(char32_t codePoint);
    // The longest prefix of at most `maxBytes` bytes that does not split a code point.
    static std::string_view TruncateBytes(std::string_view text, std::size_t maxBytes);
    // A..Z → a..z, every other byte unchanged, whatever the culture.
    static std::string ToLowerInvariant(std::string_view text);
    static std::string ToUpperInvariant(std::string_view text);
    // Replaces each invalid sequence with U+FFFD, for texts from outside.
    static std::string Sanitize(std::string_view text);
    // For a log line quoting a text from outside: control characters as \n, \r, \t or
    // \xNN (C1 controls as \u0080..\u009F), the invisible marks that reorder, hide or
    // break text (bidirectional controls, zero widths, line separators) as \uNNNN, each
    // byte of an invalid sequence as \xNN and a backslash doubled, so the escapes cannot be
    // forged; printable text is unchanged.
    static std::string EscapeForLog(std::string_view text);
};

}  // namespace tolvan::engine
