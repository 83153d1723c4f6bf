#pragma once

// Colours for rich-text log lines, and a plain log line in one of them.

#include <string_view>

namespace tolvan {

class ConsoleColors {
public:
    static constexpr std::string_view Lila = "#7F146D";
    static constexpr std::string_view Darkmagenta = "#8B008B";
    static constexpr std::string_view Aquamarine = "#7FFFD4";
    static constexpr std::string_view ForestGreen = "#228B22";

    // A plain log line "<color={0}>{1}</color>" with `color` and `log`. The client's log
    // filter drops plain lines, so these show only where the filter is not installed.
    static void Log(std::string_view log, std::string_view color);
};

}  // namespace tolvan
