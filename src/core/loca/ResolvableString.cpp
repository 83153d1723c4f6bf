/*
 * Looks a value up through Loca and then replaces the {name} parts of the found text with values
 * from a ResolverData. ResolveValue chooses between a plain lookup and filling; FillPlaceholders
 * does the filling and calls itself for values that are text keys of their own, passing the depth
 * along. The colour stored by SetDynamicDataColoring is read at each insertion, so it has to be
 * set before resolving.
 */
#include "core/loca/ResolvableString.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "core/loca/Loca.h"
#include "core/loca/RichText.h"

namespace tolvan {

void ResolvableString::SetDynamicDataColoring(std::optional<engine::Color> color) {
    // An empty string is the "no colouring" state that FillPlaceholders tests for.
    dynamicDataHexColoring = color ? ColorToHex(*color) : std::string();
}

std::string ResolvableString::ColorToHex(const engine::Color& color) {
    const auto channel = [](float value) {
        // Clamping keeps a channel to two digits: 0.5 gives 127.5, rounds to 128 and prints as 80,
        // while an unclamped 1.2 would give 306 and print as 132.
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

std::string ResolvableString::ResolveValue(const ResolverData* data, std::string value) const {
    // Without a data set the text is still looked up, but its placeholders stay in braces.
    if (data == nullptr) {
        return Loca::GetExternal(value);
    }
    if (value.empty()) {
        return value;
    }
    return FillPlaceholders(*data, Loca::GetExternal(value), 0);
}

std::string ResolvableString::FillPlaceholders(const ResolverData& data, std::string_view text, int depth) const {
    // One pass from left to right; each distinct name is resolved once per text, so every
    // occurrence of it shows the same value.
    std::map<std::string, std::string, std::less<>> replacements;
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t open = text.find('{', position);
        if (open == std::string_view::npos) {
            break;
        }
        // A brace that is never closed is ordinary text: position has not moved, so the whole tail
        // is appended after the loop.
        const std::size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view name = text.substr(open + 1, close - open - 1);
        result.append(text.substr(position, open - position));

        auto found = replacements.find(name);
        if (found == replacements.end()) {
            std::string replacement;
            const StringPair* pair = data.GetPair(name);
            // An unknown name shows as *name* and is left uncoloured.
            if (pair == nullptr) {
                replacement.reserve(name.size() + 2);
                replacement += '*';
                replacement.append(name);
                replacement += '*';
            } else {
                replacement = pair->Value();
                // The order matters: outside values branch off before any lookup, and escaping
                // comes before Colorize, whose own tags would otherwise be escaped too.
                if (pair->IsOutsideValue) {
                    replacement = RichText::EscapeMarkup(replacement);
                } else if (data.ShouldLocalize(name)) {
                    // An authored text may hold placeholders of its own.
                    std::string looked = Loca::GetExternal(replacement);
                    // The outermost text has depth 0, so with a limit of 8 texts are filled at
                    // depths 0 to 7. A text looked up at depth 7 goes in with its braces
                    // untouched, which also ends texts that name each other.
                    if (depth + 1 < MaxNestedTexts) {
                        replacement = FillPlaceholders(data, looked, depth + 1);
                    } else {
                        engine::Debug::LogError("Placeholder texts nest deeper than " + std::to_string(MaxNestedTexts) +
                                                " at '" + std::string(name) + "'; inserted without filling");
                        replacement = std::move(looked);
                    }
                }
                if (!dynamicDataHexColoring.empty()) {
                    replacement = RichText::Colorize(replacement, dynamicDataHexColoring);
                }
            }
            found = replacements.emplace(std::string(name), std::move(replacement)).first;
        }
        // Checked before appending, so a value goes in whole or not at all. A nested call measures
        // its own result from zero.
        if (result.size() + found->second.size() > MaxFilledLength) {
            engine::Debug::LogError("Filled text grows beyond " + std::to_string(MaxFilledLength) + " bytes at '" +
                                    std::string(name) + "'; the rest is left out");
            return result;
        }
        result += found->second;
        position = close + 1;
    }
    if (position < text.size()) {
        result.append(text.substr(position));
    }
    return result;
}

}  // namespace tolvan
