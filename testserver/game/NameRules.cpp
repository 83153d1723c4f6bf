/*
 * Tests a name's length, then its bytes, and reports the first problem found.
 */
#include "testserver/game/NameRules.h"

namespace tolvan::testserver {

std::optional<NameRules::Reason> NameRules::NameProblem(const std::string& name) {
    if (name.size() < MinNameLength) return Reason::TOO_SHORT;
    if (name.size() > MaxNameLength) return Reason::TOO_LONG;
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken as negative and so below 0x20.
    for (const unsigned char c : name) {
        if (c < 0x20 || c == '<' || c == '>' || c == '{' || c == '}') return Reason::UNSUPPORTED_CHARACTERS;
    }
    return std::nullopt;
}

}  // namespace tolvan::testserver
