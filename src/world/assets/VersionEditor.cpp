/*
 * Splits a version text into four numbers and an optional suffix, and joins them again.
 */
#include "world/assets/VersionEditor.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tolvan {

namespace {

std::optional<int> ParseNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end check is what rejects
    // "12a". A number too large for int sets `error` and is refused as well.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

VersionEditor::VersionEditor(const std::string& versionString) {
    std::vector<std::string> parts(1);
    for (char c : versionString) {
        if (c == NumberSeparator || c == SuffixSeparator) parts.emplace_back();
        else parts.back() += c;
    }
    std::optional<int> numbers[4];
    const bool fits = parts.size() == 4 || parts.size() == 5;
    for (std::size_t i = 0; fits && i < 4; ++i) numbers[i] = ParseNumber(parts[i]);
    if (!fits || !numbers[0] || !numbers[1] || !numbers[2] || !numbers[3]) {
        throw std::invalid_argument("Wrong version format: '" + versionString + "' Expected e.g. '0.2.1.348-SNAPSHOT'");
    }
    Major = *numbers[0];
    Minor = *numbers[1];
    Hotfix = *numbers[2];
    Build = *numbers[3];
    if (parts.size() == 5) Suffix = parts[4];
}

std::string VersionEditor::GetVersionString() const {
    std::string text = std::to_string(Major) + NumberSeparator + std::to_string(Minor) + NumberSeparator +
                       std::to_string(Hotfix) + NumberSeparator + std::to_string(Build);
    if (!Suffix.empty()) text += SuffixSeparator + Suffix;
    return text;
}

}  // namespace tolvan
