/*
 * Builds the set of allowed UTF-16 code units from ranges and single codes, and filters typed
 * names against it. The UTF-16 filter tests unit by unit; the UTF-8 filter sanitizes and decodes
 * first, tests code points, then encodes what is left.
 */
#include "core/loca/CharacterNameGlyphTable.h"

#include <initializer_list>
#include <utility>

#include "engine/io/Utf8.h"

namespace tolvan {

const std::unordered_set<char16_t>& CharacterNameGlyphTable::ValidCharacterCodes() {
    static const std::unordered_set<char16_t> codes = [] {
        std::unordered_set<char16_t> set;
        const auto range = [&set](int from, int to) {
            for (int code = from; code <= to; ++code) set.insert(static_cast<char16_t>(code));
        };
        // Both ends are included: {32, 34} adds 32, 33 and 34, and {63, 63} adds just 63. The gaps
        // exclude characters, such as 35 (#) between the first two ranges.
        const std::initializer_list<std::pair<int, int>> ranges = {
            {32, 34},   {36, 41},   {44, 59},   {63, 63},     {65, 93},     {95, 95},     {97, 122},    {163, 163},
            {171, 171}, {187, 187}, {268, 271}, {282, 283},   {327, 328},   {336, 337},   {344, 345},   {352, 353},
            {356, 357}, {366, 369}, {381, 382}, {1025, 1025}, {1040, 1103}, {1105, 1105}, {8364, 8364},
        };
        for (const auto& [from, to] : ranges) range(from, to);
        for (int code :
             {193, 196, 201, 205, 211, 214, 218, 220, 221, 223, 225, 228, 233, 237, 243, 246, 250, 252, 253}) {
            set.insert(static_cast<char16_t>(code));
        }
        return set;
    }();
    return codes;
}

std::u16string CharacterNameGlyphTable::Filter(std::u16string_view typed) {
    std::u16string kept;
    kept.reserve(typed.size());
    for (const char16_t unit : typed) {
        if (IsValid(unit)) kept.push_back(unit);
    }
    return kept;
}

std::string CharacterNameGlyphTable::FilterUtf8(std::string_view typed) {
    const auto decoded = engine::Utf8::Decode(engine::Utf8::Sanitize(typed));
    std::vector<char32_t> kept;
    if (decoded) {
        for (const char32_t codePoint : *decoded) {
            // The range test must come first, because the cast keeps only the low 16 bits: U+10041
            // would turn into 0x0041, the letter A, and pass.
            if (codePoint <= 0xFFFF && IsValid(static_cast<char16_t>(codePoint))) kept.push_back(codePoint);
        }
    }
    return engine::Utf8::Encode(kept).value_or(std::string());
}

}  // namespace tolvan
