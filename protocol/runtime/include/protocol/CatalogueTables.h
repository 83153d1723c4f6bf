#pragma once

#include <cstddef>
#include <span>

#include "protocol/ClassInfo.h"
#include "protocol/EnumInfo.h"

namespace tolvan::protocol::detail {

// The classes and enums of one message family, as the generated code lists them.
struct FamilyTables {
    const char* family;
    const ClassInfo* const* classes;
    std::size_t classCount;
    const EnumInfo* const* enums;
    std::size_t enumCount;
};

std::span<const FamilyTables> familyTables() noexcept;

}  // namespace tolvan::protocol::detail
