#pragma once

// Helpers for the rich-text renderer's markup (<color=…>, <b>, <link=…>).

#include <string>
#include <string_view>

namespace tolvan {

class RichText {
public:
    // The text with its markup made inert: every "<" becomes "‹" (U+2039) and every ">"
    // becomes "›" (U+203A), so no tag of the renderer (or of XmlFormattedText) can start
    // in it while it still reads the same. For values from outside the client's own tables.
    static std::string EscapeMarkup(std::string_view text);

    // "<color=#RRGGBB>" + text + "</color>".
    static std::string Colorize(std::string_view text, std::string_view hexColor);
};

}  // namespace tolvan
