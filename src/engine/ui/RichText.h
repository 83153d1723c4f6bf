#pragma once

// Rich-text markup of UI texts: <color=#RRGGBB[AA]|name>, <b>, <i>, <size=N>, <link=id> (or
// <link="id">) with their closing tags. Other text in angle brackets, and closing tags
// without an opening one, stay literal text. The result is one glyph per code point with its
// style, the links with their glyph ranges, and the visible text without tags.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace tolvan::engine {

struct RichTextGlyph {
    std::string character;  // one code point, UTF-8
    std::optional<Color> color;
    int size = 0;
    bool bold = false;
    bool italic = false;
    int link = -1;  // index into links
};

struct RichTextLink {
    std::string id;
    int firstGlyph = 0;
    int glyphCount = 0;
};

struct RichTextParse {
    std::vector<RichTextGlyph> glyphs;
    std::vector<RichTextLink> links;
    std::string visibleText;
};

class RichText {
public:
    // With markup off every character is a plain glyph.
    static RichTextParse Parse(std::string_view text, bool markup, int defaultSize);
    static std::string StripTags(std::string_view text);
};

}  // namespace tolvan::engine
