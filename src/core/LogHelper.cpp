/*
 * Wraps text in a colour tag; the returning overload builds on the appending one, so the markup is
 * defined once.
 */
#include "core/LogHelper.h"

namespace tolvan {

std::string LogHelper::Colorize(std::string_view text, std::string_view color) {
    std::string sb;
    Colorize(sb, text, color);
    return sb;
}

void LogHelper::Colorize(std::string& sb, std::string_view text, std::string_view color) {
    // 16 is the markup's length: 7 for "<color=", 1 for ">" and 8 for "</color>".
    sb.reserve(sb.size() + text.size() + color.size() + 16);
    sb += "<color=";
    sb += color;
    sb += ">";
    sb += text;
    sb += "</color>";
}

}  // namespace tolvan
