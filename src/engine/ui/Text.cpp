/*
 * Turns a string into positioned glyph quads and answers size, bounds and link queries from them.
 * The setters mark the cached parse stale and the layout dirty; parsed() reparses on the next
 * request, and Layout splits the glyphs into lines of glyph indices. Preferred sizes and link hits
 * run Layout afresh from the current fields, so they need no rebuild. characterMeshes_ differs: it
 * holds what the last ForceMeshUpdate built, and textBounds reads that.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace tolvan::engine {

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    parsedValid_ = false;
    havePropertiesChanged = true;
    SetLayoutDirty();
    onTextChanged.Invoke(text_);
}

void Text::SetFontSize(int value) {
    if (value == fontSize_) return;
    fontSize_ = std::max(0, value);
    parsedValid_ = false;
    havePropertiesChanged = true;
    SetLayoutDirty();
}

// richText is a public field with no setter to drop the cache, so the value used for the last
// parse is kept and compared here. A reparse replaces the contents behind the returned reference,
// so glyph indices don't carry over a change of text.
const RichTextParse& Text::parsed() const {
    if (!parsedValid_ || parsedRich_ != richText) {
        parsed_ = RichText::Parse(text_, richText, fontSize_);
        parsedValid_ = true;
        parsedRich_ = richText;
    }
    return parsed_;
}

std::string Text::visibleText() const { return parsed().visibleText; }

std::vector<Text::Line> Text::Layout(std::optional<float> maxWidth) const {
    const RichTextParse& p = parsed();
    std::vector<Line> lines(1);
    auto advance = [&](int i) { return kAdvancePerSize * static_cast<float>(p.glyphs[i].size); };
    auto isSpace = [&](int i) { return p.glyphs[i].character == " "; };
    auto measure = [&](Line& line) {
        int last = static_cast<int>(line.glyphs.size());
        while (last > 0 && isSpace(line.glyphs[last - 1])) --last;  // trailing spaces take no width
        line.width = 0.0f;
        // Starting from the base size gives an empty line the height of normal text: at size 10
        // and lineSpacing 1 that is 12. Smaller glyphs never lower a line.
        int largest = fontSize_;
        for (int k = 0; k < static_cast<int>(line.glyphs.size()); ++k) {
            if (k < last) line.width += advance(line.glyphs[k]);
            largest = std::max(largest, p.glyphs[line.glyphs[k]].size);
        }
        line.height = kLineHeightPerSize * static_cast<float>(largest) * lineSpacing;
    };
    float x = 0.0f;
    for (int i = 0; i < static_cast<int>(p.glyphs.size()); ++i) {
        if (p.glyphs[i].character == "\n") {
            lines.back().glyphs.push_back(i);
            lines.emplace_back();
            x = 0.0f;
            continue;
        }
        const float a = advance(i);
        Line& line = lines.back();
        // Spaces never cause a break and may hang past the edge. The first glyph of a line is
        // accepted whatever its width, so a very narrow rectangle still gets one glyph per line.
        // The small tolerance stops rounding in the sum from breaking text that fits exactly.
        if (maxWidth && !isSpace(i) && !line.glyphs.empty() && x + a > *maxWidth + 1e-4f) {
            // Break after the last space of the line, or here if the word fills the line.
            int breakAt = -1;
            // At size 10 each glyph advances 5, so in width 25 the text "ab cde" overflows at "e":
            // the space at index 2 gives breakAt 3, "cd" moves down and "e" joins it. Without a
            // space breakAt stays -1, nothing moves and the word is split here.
            for (int k = static_cast<int>(line.glyphs.size()) - 1; k >= 0; --k)
                if (isSpace(line.glyphs[k])) {
                    breakAt = k + 1;
                    break;
                }
            Line next;
            if (breakAt > 0 && breakAt < static_cast<int>(line.glyphs.size())) {
                next.glyphs.assign(line.glyphs.begin() + breakAt, line.glyphs.end());
                line.glyphs.resize(static_cast<std::size_t>(breakAt));
            } else if (breakAt == static_cast<int>(line.glyphs.size())) {
                // The line ends in spaces: the new word starts the next line.
            }
            // push_back may reallocate lines, which ends the life of the reference line; from here
            // on lines.back() is used.
            lines.push_back(std::move(next));
            x = 0.0f;
            for (int g : lines.back().glyphs) x += advance(g);
        }
        lines.back().glyphs.push_back(i);
        x += a;
    }
    for (Line& line : lines) measure(line);
    return lines;
}

float Text::preferredWidth() const {
    float widest = 0.0f;
    for (const Line& line : Layout(std::nullopt)) widest = std::max(widest, line.width);
    return widest;
}

float Text::PreferredHeightForWidth(float width) const {
    float height = 0.0f;
    for (const Line& line :
         Layout(horizontalOverflow == HorizontalWrapMode::Wrap ? std::optional<float>(width) : std::nullopt))
        height += line.height;
    return height;
}

// Depends on the current width, so the width has to be settled before this is asked.
float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    return PreferredHeightForWidth(rt ? rt->rect().width : 0.0f);
}

std::vector<Rect> Text::CharacterQuads() const {
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect();
    const RichTextParse& p = parsed();
    // Stored by glyph index, not by line, so callers can index quads and parsed().glyphs together.
    std::vector<Rect> quads(p.glyphs.size());
    const auto lines =
        Layout(horizontalOverflow == HorizontalWrapMode::Wrap ? std::optional<float>(r.width) : std::nullopt);
    float total = 0.0f;
    for (const Line& line : lines) total += line.height;
    // Lines go from the top down while y grows upwards. With a height of 100 and 40 of text,
    // middle alignment lowers the top by 60 × 0.5 = 30; taller text makes the slack negative and,
    // when centred, sticks out evenly at both ends.
    float top = r.yMax() - (r.height - total) * VerticalFraction(alignment);
    for (const Line& line : lines) {
        float x = r.xMin() + (r.width - line.width) * HorizontalFraction(alignment);
        for (int g : line.glyphs) {
            if (p.glyphs[g].character == "\n") {
                quads[g] = Rect(x, top - line.height, 0.0f, line.height);
                continue;
            }
            const float a = kAdvancePerSize * static_cast<float>(p.glyphs[g].size);
            quads[g] = Rect(x, top - line.height, a, line.height);
            x += a;
        }
        top -= line.height;
    }
    return quads;
}

void Text::ForceMeshUpdate() {
    const RichTextParse& p = parsed();
    const std::vector<Rect> quads = CharacterQuads();
    characterMeshes_.assign(quads.size(), {});
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Rect& q = quads[i];
        TextCharacterMesh& mesh = characterMeshes_[i];
        mesh.vertices = {Vector3(q.xMin(), q.yMin(), 0), Vector3(q.xMin(), q.yMax(), 0), Vector3(q.xMax(), q.yMax(), 0),
                         Vector3(q.xMax(), q.yMin(), 0)};
        mesh.baseline = q.yMin();
        const std::string& c = p.glyphs[i].character;
        mesh.isVisible = q.width > 0.0f && c != " " && c != "\n" && c != "\t";
    }
    // Cleared before the event, so a listener that changes the text leaves the flag set again.
    havePropertiesChanged = false;
    OnTextMeshChanged.Invoke(this);
}

Rect Text::textBounds() const {
    bool any = false;
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    for (const TextCharacterMesh& mesh : characterMeshes_) {
        if (!mesh.isVisible) continue;
        for (const Vector3& v : mesh.vertices) {
            if (!any) {
                xMin = xMax = v.x;
                yMin = yMax = v.y;
                any = true;
            }
            xMin = std::min(xMin, v.x);
            xMax = std::max(xMax, v.x);
            yMin = std::min(yMin, v.y);
            yMax = std::max(yMax, v.y);
        }
    }
    return any ? Rect::MinMaxRect(xMin, yMin, xMax, yMax) : Rect();
}

int Text::FindIntersectingLink(const Vector2& screenPoint) const {
    const RectTransform* rt = rectTransform();
    Vector2 local;
    if (rt == nullptr || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, local)) return -1;
    const RichTextParse& p = parsed();
    const std::vector<Rect> quads = CharacterQuads();
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Rect& q = quads[i];
        if (p.glyphs[i].link >= 0 && local.x >= q.xMin() && local.x <= q.xMax() && local.y >= q.yMin() &&
            local.y <= q.yMax())
            return p.glyphs[i].link;
    }
    return -1;
}

std::optional<std::string> Text::LinkIdAt(const Vector2& screenPoint) const {
    const int link = FindIntersectingLink(screenPoint);
    if (link < 0) return std::nullopt;
    return parsed().links[static_cast<std::size_t>(link)].id;
}

}  // namespace tolvan::engine
