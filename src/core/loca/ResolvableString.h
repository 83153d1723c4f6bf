#pragma once

// A text key (or literal) that resolves to the looked-up text with its placeholders
// filled from a ResolverData.
//
// Placeholders ("{name}") are filled in one left-to-right pass: an inserted value is never
// scanned for placeholders again, so a value holding "{name}" shows as it is. A value that
// is itself a text key of the client's own tables is looked up and that authored text is
// resolved in turn (up to MaxNestedTexts deep), so a location name may still hold
// "{ownername}". Values from outside the tables (StringPair::Outside) are never looked
// up and have their markup escaped.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/loca/ResolvableBase.h"
#include "engine/math/Math.h"

namespace tolvan {

class ResolvableString : public ResolvableBase<std::string> {
public:
    // How deep looked-up values may bring further texts with placeholders.
    static constexpr int MaxNestedTexts = 8;
    // A filled text stops growing here: a text that repeats a placeholder whose own text
    // repeats it again would otherwise grow with the power of the nesting depth.
    static constexpr std::size_t MaxFilledLength = 64 * 1024;

    ResolvableString() = default;
    ResolvableString(std::string key, std::string value) : ResolvableBase(std::move(key), std::move(value)) {}
    // Data texts convert implicitly: "<name>default text".
    ResolvableString(std::string_view text) { Parse(text); }
    ResolvableString(const char* text) : ResolvableString(std::string_view(text != nullptr ? text : "")) {}

    // Six upper-case hex digits (RRGGBB), or empty for no colouring of inserted values.
    std::string dynamicDataHexColoring;

    void SetDynamicDataColoring(std::optional<engine::Color> color);

    std::string ParseValue(std::string_view text) const override { return std::string(text); }
    std::string ResolveValue(const ResolverData* data, std::string value) const override;

    // Red, green and blue scaled to 0..255 and rounded, two upper-case hex digits each.
    static std::string ColorToHex(const engine::Color& color);

protected:
    std::optional<std::string> TryParseValue(std::string_view text) const override { return std::string(text); }

private:
    std::string FillPlaceholders(const ResolverData& data, std::string_view text, int depth) const;
};

}  // namespace tolvan
