/*
 * Turns marked-up text into styled glyphs in one left-to-right pass. Parse offers each bracketed
 * run to ApplyTag, which either changes the running State and is dropped from the output, or
 * refuses, leaving the text literal. Each glyph then copies the innermost open style.
 */
#include "engine/ui/RichText.h"

#include <charconv>

#include "engine/io/Utf8.h"

namespace tolvan::engine {

namespace {

// Reads the sequence length from the lead byte's high bits: 0xE2 shifted right by 4 is 0xE, so 3
// bytes. Other bytes count as 1, so the parser always advances.
std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// Strips one matching pair of quotes; a lone or mismatched quote stays part of the value.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        return v.substr(1, v.size() - 2);
    return v;
}

// Styles open at the current glyph. Colours, sizes and links are stacks, so closing one restores
// the enclosing value; bold and italic need only a nesting depth. Links are held as indices
// because growing out.links may move its elements.
struct State {
    std::vector<std::optional<Color>> colors;
    std::vector<int> sizes;
    int bold = 0;
    int italic = 0;
    std::vector<int> links;
};

// Applies the tag (without brackets) to the state; false when it is not a known tag.
bool ApplyTag(std::string_view tag, State& s, RichTextParse& out, int glyphIndex) {
    const bool closing = !tag.empty() && tag.front() == '/';
    std::string_view name = closing ? tag.substr(1) : tag;
    std::string_view value;
    if (auto eq = name.find('='); eq != std::string_view::npos) {
        value = Unquote(name.substr(eq + 1));
        name = name.substr(0, eq);
    }
    if (closing) {
        if (!value.empty()) return false;
        // A closing tag looks only at its own kind, so overlapping pairs such as <b><i></b></i>
        // close properly.
        if (name == "color" && !s.colors.empty()) {
            s.colors.pop_back();
            return true;
        }
        if (name == "size" && !s.sizes.empty()) {
            s.sizes.pop_back();
            return true;
        }
        if (name == "b" && s.bold > 0) {
            --s.bold;
            return true;
        }
        if (name == "i" && s.italic > 0) {
            --s.italic;
            return true;
        }
        if (name == "link" && !s.links.empty()) {
            RichTextLink& link = out.links[static_cast<std::size_t>(s.links.back())];
            // glyphIndex is the next glyph to be written: a link opened at 2 and closed at 4
            // covers 2 glyphs.
            link.glyphCount = glyphIndex - link.firstGlyph;
            s.links.pop_back();
            return true;
        }
        return false;
    }
    if (name == "b" && value.empty()) {
        ++s.bold;
        return true;
    }
    if (name == "i" && value.empty()) {
        ++s.italic;
        return true;
    }
    if (name == "color") {
        auto color = ColorUtility::TryParseHtmlString(value);
        if (!color) return false;
        s.colors.push_back(color);
        return true;
    }
    if (name == "size") {
        int size = 0;
        auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must fill the whole value and be positive, so "12px", "0" and an empty size
        // are refused and stay visible.
        if (ec != std::errc() || ptr != value.data() + value.size() || size <= 0) return false;
        s.sizes.push_back(size);
        return true;
    }
    if (name == "link") {
        // The id is copied because the tag views Parse's local string. The count stays 0 until the
        // link closes or the text ends.
        out.links.push_back({std::string(value), glyphIndex, 0});
        s.links.push_back(static_cast<int>(out.links.size()) - 1);
        return true;
    }
    return false;
}

}  // namespace

RichTextParse RichText::Parse(std::string_view raw, bool markup, int defaultSize) {
    const std::string text = Utf8::Sanitize(raw);
    RichTextParse out;
    State s;
    std::size_t i = 0;
    while (i < text.size()) {
        if (markup && text[i] == '<') {
            // When a tag is refused only its '<' becomes a glyph and scanning resumes right after
            // it, so in "<x<b>" the inner <b> still takes effect.
            const std::size_t end = text.find('>', i + 1);
            if (end != std::string::npos) {
                const std::string_view tag(text.data() + i + 1, end - i - 1);
                if (ApplyTag(tag, s, out, static_cast<int>(out.glyphs.size()))) {
                    i = end + 1;
                    continue;
                }
            }
        }
        // The cap keeps a sequence cut off at the end of the text from running past it.
        const std::size_t len = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        RichTextGlyph g;
        g.character = text.substr(i, len);
        g.color = s.colors.empty() ? std::nullopt : s.colors.back();
        g.size = s.sizes.empty() ? defaultSize : s.sizes.back();
        g.bold = s.bold > 0;
        g.italic = s.italic > 0;
        g.link = s.links.empty() ? -1 : s.links.back();
        out.visibleText += g.character;
        out.glyphs.push_back(std::move(g));
        i += len;
    }
    // A link left open runs to the end.
    for (int open : s.links) {
        RichTextLink& link = out.links[static_cast<std::size_t>(open)];
        link.glyphCount = static_cast<int>(out.glyphs.size()) - link.firstGlyph;
    }
    return out;
}

// The size only fills in glyphs that are discarded here, so its value does not affect the result.
std::string RichText::StripTags(std::string_view text) { return Parse(text, true, 14).visibleText; }

}  // namespace tolvan::engine
