#pragma once

#include <cstdint>

namespace tolvan {

// The owned companions and the equipped one.
class CompanionStorage {
public:
    CompanionStorage() = default;

    int32_t EquippedCompanionDescId() const { return equippedCompanionDescId; }
    // Stores the new id and posts `OnNewCompanionEquipped` with the old and new id, on
    // every write, also when the value does not change.
    void SetEquippedCompanionDescId(int32_t descId);

private:
    int32_t equippedCompanionDescId = -1;
};

}  // namespace tolvan
