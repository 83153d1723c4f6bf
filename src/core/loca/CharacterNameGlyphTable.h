#pragma once

// The characters a player may use in a name, as UTF-16 code units: printable ASCII
// without # * + < = > @ ^ ` { | } ~, a few currency signs and guillemets, the accented
// letters of Czech, Slovak, Hungarian and German, and the basic Cyrillic letters.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace tolvan {

class CharacterNameGlyphTable {
public:
    // The 193 code units, built once.
    static const std::unordered_set<char16_t>& ValidCharacterCodes();

    static bool IsValid(char16_t codeUnit) { return ValidCharacterCodes().contains(codeUnit); }

    // The typed name with every code unit outside the set dropped, the rest in order.
    static std::u16string Filter(std::u16string_view typed);
    // The same for UTF-8 text: characters outside the set (including every character
    // beyond U+FFFF, whose two code units are never in the set) are dropped; invalid
    // UTF-8 sequences are dropped too.
    static std::string FilterUtf8(std::string_view typed);
};

}  // namespace tolvan
