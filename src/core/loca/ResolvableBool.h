#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/loca/ResolvableBase.h"

namespace tolvan {

class ResolvableBool : public ResolvableBase<bool> {
public:
    ResolvableBool() = default;
    ResolvableBool(std::string key, bool value) : ResolvableBase(std::move(key), value) {}
    // Data texts convert implicitly: "<name>True", "false", "".
    ResolvableBool(std::string_view text) { Parse(text); }
    ResolvableBool(const char* text) : ResolvableBool(std::string_view(text != nullptr ? text : "")) {}

    // "True" or "False" in any letter case, white space around allowed.
    static std::optional<bool> TryParse(std::string_view text);

    bool ParseValue(std::string_view text) const override;
    bool ResolveValue(const ResolverData*, bool value) const override { return value; }

protected:
    std::optional<bool> TryParseValue(std::string_view text) const override { return TryParse(text); }
};

}  // namespace tolvan
