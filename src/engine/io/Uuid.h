#pragma once

// Version-4 (random) identifiers from the cryptographic source, in the text form
// "xxxxxxxx-xxxx-4xxx-Nxxx-xxxxxxxxxxxx" (lower case, N one of 8 9 a b).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvan::engine {

class Uuid {
public:
    static std::string NewV4();
    // The text form of 16 bytes with the version and variant bits set as for version 4.
    static std::string FormatV4(std::array<std::uint8_t, 16> bytes);
    // Whether `text` has the 8-4-4-4-12 lower- or upper-case hexadecimal form.
    static bool IsWellFormed(std::string_view text);
};

}  // namespace tolvan::engine
