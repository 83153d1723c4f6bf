#pragma once

// Hash combination for the keys of in-memory caches (the sprite caches of character and
// object icons). The values are never stored or sent.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <typeindex>

#include "core/util/ReflectionUtilsTolvan.h"

namespace tolvan {

class RuntimeUtils {
public:
    static constexpr std::int32_t _seedPrimeNumber = 691;
    static constexpr std::int32_t _fieldPrimeNumber = 397;

    static std::int32_t CombineHashCodes(std::span<const std::int32_t> hashCodes);
    static std::int32_t CombineHashCodes(std::initializer_list<std::int32_t> hashCodes) {
        return CombineHashCodes(std::span<const std::int32_t>(hashCodes.begin(), hashCodes.size()));
    }

    // The hash codes of a record's fields; an empty entry stands for a null field and is
    // skipped.
    static std::int32_t GetHashCodeFromFields(std::span<const std::optional<std::int32_t>> fieldHashCodes);
    static std::int32_t GetHashCodeFromFields(std::initializer_list<std::optional<std::int32_t>> fieldHashCodes) {
        return GetHashCodeFromFields(
            std::span<const std::optional<std::int32_t>>(fieldHashCodes.begin(), fieldHashCodes.size()));
    }

    // The value on `instance` (a pointer to exactly `type`) of the field `fieldName` that
    // the exposed class `type` itself declares; none when it declares no such field.
    static std::optional<ReflectedValue> GetInstanceField(std::type_index type, void* instance,
                                                          std::string_view fieldName);
};

}  // namespace tolvan
