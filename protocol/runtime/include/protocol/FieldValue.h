#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "protocol/EnumInfo.h"
#include "protocol/FieldInfo.h"
#include "protocol/IModule.h"

namespace tolvan::protocol {

struct EnumValue {
    const EnumInfo* info;
    int16_t value;

    // "" for a value that names no member.
    std::string_view name() const noexcept {
        const char* n = info->nameOf(value);
        return n ? std::string_view(n) : std::string_view();
    }
    bool operator==(const EnumValue&) const = default;
};

// A nested-module field's content; module is nullptr when the field is empty.
struct NestedValue {
    const IModule* module;
    bool operator==(const NestedValue&) const = default;
};

struct ModuleListValue {
    const FieldInfo* field;
    const void* list;

    std::size_t size() const { return field->list->size(list); }
    const IModule& operator[](std::size_t i) const { return field->list->at(list, i); }
    bool operator==(const ModuleListValue&) const = default;
};

// A field's value read generically; strings, collections and nested modules are
// views into the module and live as long as it does.
using FieldValue =
    std::variant<bool, uint8_t, int8_t, int16_t, int32_t, int64_t, float, double, std::string_view, EnumValue,
                 NestedValue, std::span<const int32_t>, std::span<const int64_t>, ModuleListValue>;

// The value of field f, which belongs to m's class or one of its bases.
FieldValue getFieldValue(const IModule& m, const FieldInfo& f);
// The value of the field of that catalogue name, or nothing when m's class has none.
std::optional<FieldValue> getFieldValue(const IModule& m, std::string_view name);

}  // namespace tolvan::protocol
