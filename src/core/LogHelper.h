#pragma once

// Rich-text colour markup for log lines.

#include <string>
#include <string_view>

namespace tolvan {

class LogHelper {
public:
    // "<color=" + color + ">" + text + "</color>"
    static std::string Colorize(std::string_view text, std::string_view color);
    // Appends the same to `sb`.
    static void Colorize(std::string& sb, std::string_view text, std::string_view color);
};

}  // namespace tolvan
