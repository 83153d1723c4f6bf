#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "protocol/CompanionListResponse.h"

namespace tolvan {

// The owned companions and the equipped one.
class CompanionStorage {
public:
    CompanionStorage() = default;

    int32_t EquippedCompanionDescId() const { return equippedCompanionDescId; }
    // Stores the new id and posts `OnNewCompanionEquipped` with the old and new id, on
    // every write, also when the value does not change.
    void SetEquippedCompanionDescId(int32_t descId);

    // Replaces the owned companions (desc id -> custom name) and takes the equipped one.
    void Update(const protocol::CompanionListResponse& message);

    std::map<int32_t, std::string> Companions;

private:
    int32_t equippedCompanionDescId = -1;
};

}  // namespace tolvan
