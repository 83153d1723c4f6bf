#pragma once

// A version text such as "0.2.1.348-SNAPSHOT": four numbers and an optional suffix.

#include <string>

namespace tolvan {

class VersionEditor {
public:
    static constexpr char NumberSeparator = '.';
    static constexpr char SuffixSeparator = '-';

    // Throws std::invalid_argument for anything but four numbers and at most one suffix.
    explicit VersionEditor(const std::string& versionString);

    std::string GetVersionString() const;

    int Major = 0;
    int Minor = 0;
    int Hotfix = 0;
    int Build = 0;
    std::string Suffix;
};

}  // namespace tolvan
