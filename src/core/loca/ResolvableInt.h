#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/loca/ResolvableBase.h"

namespace tolvan {

class ResolvableInt : public ResolvableBase<std::int32_t> {
public:
    ResolvableInt() = default;
    ResolvableInt(std::string key, std::int32_t value) : ResolvableBase(std::move(key), value) {}
    // Data texts convert implicitly: "<count>5", "7", "".
    ResolvableInt(std::string_view text) { Parse(text); }
    ResolvableInt(const char* text) : ResolvableInt(std::string_view(text != nullptr ? text : "")) {}

    // A decimal 32-bit integer with optional sign and white space around, whatever the
    // culture.
    static std::optional<std::int32_t> TryParse(std::string_view text);

    std::int32_t ParseValue(std::string_view text) const override;
    std::int32_t ResolveValue(const ResolverData*, std::int32_t value) const override { return value; }

protected:
    std::optional<std::int32_t> TryParseValue(std::string_view text) const override { return TryParse(text); }
};

}  // namespace tolvan
