/*
 * Rewrites or wraps text for the rich-text markup; a value that needs both goes through
 * EscapeMarkup first, because Colorize inserts its text unchanged.
 */
#include "core/loca/RichText.h"

namespace tolvan {

std::string RichText::EscapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '<') {
            // Three UTF-8 bytes replace one, so "a<b>" grows from 4 bytes to 8.
            escaped += "\xE2\x80\xB9";
        } else if (c == '>') {
            escaped += "\xE2\x80\xBA";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string RichText::Colorize(std::string_view text, std::string_view hexColor) {
    std::string result = "<color=#";
    result.append(hexColor);
    result += '>';
    result.append(text);
    result += "</color>";
    return result;
}

}  // namespace tolvan
