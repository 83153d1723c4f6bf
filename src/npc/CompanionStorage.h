#pragma once

#include <cstdint>

namespace tolvan {

// The owned companions and the equipped one.
class CompanionStorage {
public:
    CompanionStorage() = default;

    int32_t EquippedCompanionDescId = -1;
};

}  // namespace tolvan
