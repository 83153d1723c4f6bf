// Parses arbitrary bytes as rich text, as every UI text is shown (names, mail and
// announcements come from other players and the server). The first byte turns markup on
// (odd) or off. The glyphs spell the visible text, and every link's range lies within the
// glyphs and holds the glyphs that name it.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ui/RichText.h"

using tolvan::engine::RichText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto parse = RichText::Parse(text, (data[0] & 1) != 0, 14);

    std::string spelled;
    for (const auto& glyph : parse.glyphs) spelled += glyph.character;
    if (spelled != parse.visibleText) std::abort();

    const int glyphs = static_cast<int>(parse.glyphs.size());
    for (const auto& link : parse.links) {
        if (link.firstGlyph < 0 || link.glyphCount < 0 || link.firstGlyph + link.glyphCount > glyphs) std::abort();
    }
    for (int i = 0; i < glyphs; ++i) {
        const int index = parse.glyphs[static_cast<std::size_t>(i)].link;
        if (index == -1) continue;
        if (index < 0 || index >= static_cast<int>(parse.links.size())) std::abort();
        const auto& link = parse.links[static_cast<std::size_t>(index)];
        if (i < link.firstGlyph || i >= link.firstGlyph + link.glyphCount) std::abort();
    }
    return 0;
}
