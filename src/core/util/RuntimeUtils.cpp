/*
 * Folds lists of 32-bit hash codes into one by two separate schemes, and looks up one exposed
 * field on an instance. CombineHashCodes depends on the order of its input, while
 * GetHashCodeFromFields is a wrapping product and does not.
 */
#include "core/util/RuntimeUtils.h"

namespace tolvan {

namespace {

// All arithmetic wraps at 32 bits, so it is done unsigned and converted back.
std::int32_t Mix(std::int32_t hash, std::int32_t value) {
    const std::uint32_t times33 = static_cast<std::uint32_t>(hash) * 33u;
    const std::uint32_t shifted = static_cast<std::uint32_t>(hash >> 27);  // arithmetic shift
    // Mix(1, 5) is 1 * 33 + 0 = 33, then 33 ^ 5 = 36.
    return static_cast<std::int32_t>((times33 + shifted) ^ static_cast<std::uint32_t>(value));
}

}  // namespace

std::int32_t RuntimeUtils::CombineHashCodes(std::span<const std::int32_t> hashCodes) {
    std::int32_t even = 352654597;
    std::int32_t odd = 352654597;
    for (std::size_t i = 0; i < hashCodes.size(); ++i) {
        if (i % 2 == 0) {
            even = Mix(even, hashCodes[i]);
        } else {
            odd = Mix(odd, hashCodes[i]);
        }
    }
    // With a single code the odd lane still holds its start value; with none, both lanes do.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(even) + static_cast<std::uint32_t>(odd) * 1566083941u);
}

std::int32_t RuntimeUtils::GetHashCodeFromFields(std::span<const std::optional<std::int32_t>> fieldHashCodes) {
    std::uint32_t hash = static_cast<std::uint32_t>(_seedPrimeNumber);
    for (const std::optional<std::int32_t>& field : fieldHashCodes) {
        if (field) {
            // {1, 2} gives 691 * 398 * 399 = 109732182, and so does {1, empty, 2}.
            hash *= static_cast<std::uint32_t>(*field) + static_cast<std::uint32_t>(_fieldPrimeNumber);
        }
    }
    return static_cast<std::int32_t>(hash);
}

std::optional<ReflectedValue> RuntimeUtils::GetInstanceField(std::type_index type, void* instance,
                                                            std::string_view fieldName) {
    const ReflectedType* exposed = ReflectionUtilsTolvan::Find(type);
    const ReflectedField* field = exposed != nullptr ? exposed->OwnField(fieldName) : nullptr;
    if (field == nullptr) return std::nullopt;
    // The address points into the instance, so the result is usable only while that instance
    // lives.
    return ReflectedValue{field->address(instance), field->valueType};
}

}  // namespace tolvan
