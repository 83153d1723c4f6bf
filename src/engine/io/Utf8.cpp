/*
 * Everything here rests on one strict decoder, DecodeOne, which reads a single code point and
 * returns 0 for an ill-formed sequence. The walking functions call it at the current position and
 * advance by the length it returns. They differ in what they do on a 0: counting and decoding give
 * up with nullopt, Sanitize writes a replacement character, and EscapeForLog writes the raw byte
 * as an escape. Encoding goes the other way through IsEncodable and then AppendEncoded. No state
 * is kept between calls.
 */
#include "engine/io/Utf8.h"

#include <fmt/format.h>

namespace tolvan::engine {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Reads one code point at `pos`. Returns its length in bytes, or 0 for an ill-formed
// sequence (then `codePoint` is unspecified). Follows the table of well-formed byte
// sequences in Unicode chapter 3, so overlong forms and surrogates are refused.
std::size_t DecodeOne(std::string_view text, std::size_t pos, char32_t& codePoint) {
    // The cast matters because plain char may be signed: a byte such as 0xE2 would then be
    // negative and fail the range tests below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The lead byte is read before any length check, so the caller must pass a pos below
    // text.size().
    const unsigned char lead = byte(pos);
    const std::size_t left = text.size() - pos;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    // These bounds apply to the second byte only. A few lead bytes narrow them, which is enough to
    // refuse overlong, surrogate and too large values without checking the finished code point.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of values below
    // 0x80. They fall through to the return of 0, as do stray continuation bytes and leads above
    // 0xF4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused here, before the loop would read past
    // it.
    if (left < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        const unsigned char min = i == 1 ? low : 0x80;
        const unsigned char max = i == 1 ? high : 0xBF;
        if (next < min || next > max) return 0;
        // Each continuation byte adds six bits. E2 82 AC starts as 2, becomes 2 * 64 + 2 = 130,
        // then 130 * 64 + 44 = 8364, which is U+20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return length;
}

// Refuses the same values that DecodeOne never yields, so whatever Encode returns can be decoded
// again.
bool IsEncodable(char32_t codePoint) { return codePoint <= 0x10FFFF && !(codePoint >= 0xD800 && codePoint <= 0xDFFF); }

// Does no checking of its own: callers must pass an encodable value. The branch picks the shortest
// form, so U+20AC, being at least 0x800 and below 0x10000, becomes the three bytes E2 82 AC.
void AppendEncoded(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

bool Utf8::IsValid(std::string_view text) { return CodePointCount(text).has_value(); }

std::optional<std::size_t> Utf8::CodePointCount(std::string_view text) {
    std::size_t count = 0;
    char32_t codePoint = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        const std::size_t length = DecodeOne(text, pos, codePoint);
        if (length == 0) return std::nullopt;
        pos += length;
    }
    return count;
}

std::optional<std::vector<char32_t>> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> codePoints;
    // The byte count is an upper bound on the code points, so the vector does not grow in the
    // loop.
    codePoints.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeOne(text, pos, codePoint);
        if (length == 0) return std::nullopt;
        codePoints.push_back(codePoint);
        pos += length;
    }
    return codePoints;
}

std::optional<std::string> Utf8::Encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints) {
        if (!IsEncodable(codePoint)) return std::nullopt;
        AppendEncoded(out, codePoint);
    }
    return out;
}

std::optional<std::string> Utf8::Encode(char32_t codePoint) {
    if (!IsEncodable(codePoint)) return std::nullopt;
    std::string out;
    AppendEncoded(out, codePoint);
    return out;
}

// The result is a view into the caller's text, so that text must outlive it.
std::string_view Utf8::TruncateBytes(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[end] is the first byte dropped, and is in range because the text is longer than
    // maxBytes. With "a" followed by E2 82 AC and a limit of 3, end moves from 3 to 1 and only "a"
    // is kept.
    std::size_t end = maxBytes;
    // Step back over continuation bytes to the start of the code point that would be cut.
    // At most three steps: a longer run is not one code point, and is cut where it stands.
    for (int steps = 0; end > 0 && steps < 4 && IsContinuation(text[end]); ++steps) --end;
    if (IsContinuation(text[end])) end = maxBytes;
    return text.substr(0, end);
}

std::string Utf8::ToLowerInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Bytes of multi-byte sequences are all 0x80 or above, so they never match and valid UTF-8
        // stays valid.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string Utf8::ToUpperInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string Utf8::Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeOne(text, pos, codePoint);
        // The bad byte and the continuation bytes after it become one replacement. E2 82 41 gives
        // U+FFFD and then "A". At least one byte is consumed, so the loop always ends.
        if (length == 0) {
            AppendEncoded(out, Replacement);
            ++pos;
            while (pos < text.size() && IsContinuation(text[pos])) ++pos;
            continue;
        }
        out.append(text.substr(pos, length));
        pos += length;
    }
    return out;
}

namespace {

// Characters that reorder or hide the text around them, or break its line: a quoted name
// holding one could make a log line read other than it is.
bool IsInvisibleFormat(char32_t c) {
    return c == 0x061C || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

}  // namespace

std::string Utf8::EscapeForLog(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeOne(text, pos, codePoint);
        if (length == 0) {
            // Just one byte is consumed, so a cut-off E2 82 is written as \xe2\x82 and no byte is
            // lost.
            out += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[pos]));
            ++pos;
            continue;
        }
        if (codePoint == '\\') {
            out += "\\\\";
        } else if (codePoint == '\n') {
            out += "\\n";
        } else if (codePoint == '\r') {
            out += "\\r";
        } else if (codePoint == '\t') {
            out += "\\t";
        } else if (codePoint < 0x20 || codePoint == 0x7F) {
            // Values here are below 0x80 while escaped invalid bytes are 0x80 or above, so the two
            // uses of \x cannot be confused.
            out += fmt::format("\\x{:02x}", static_cast<unsigned>(codePoint));
        } else if ((codePoint >= 0x80 && codePoint <= 0x9F) || IsInvisibleFormat(codePoint)) {
            out += fmt::format("\\u{:04X}", static_cast<unsigned>(codePoint));
        } else {
            out.append(text.substr(pos, length));
        }
        pos += length;
    }
    return out;
}

}  // namespace tolvan::engine
