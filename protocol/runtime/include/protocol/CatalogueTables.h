#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

// Every class by its 16-bit id (nullptr for none), for the lookup of each received
// module: one load, with nothing to set up first. Filled at build time; most of it is
// empty, and only the entries of classes that arrive are ever read.
extern const std::array<const ClassInfo*, 65536> kClassesById;

}  // namespace tolvan::protocol::detail
