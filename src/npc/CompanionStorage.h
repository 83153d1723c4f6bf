#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "npc/CompanionData.h"
#include "protocol/CompanionListResponse.h"

namespace tolvan {

class CompanionDesc;

// The owned companions and the equipped one, as the server last told them. The client never
// changes them itself: buying, equipping and renaming are requests whose answers land here.
class CompanionStorage {
public:
    CompanionStorage() = default;

    int32_t EquippedCompanionDescId() const { return equippedCompanionDescId; }
    // Stores the new id and posts `OnNewCompanionEquipped` with the old and new id, on
    // every write, also when the value does not change.
    void SetEquippedCompanionDescId(int32_t descId);
    bool HasCompanionEquipped() const { return equippedCompanionDescId > 0; }

    // Replaces the owned companions and then takes the equipped one (which posts). A desc
    // listed twice keeps its last entry, as the storage's other lists do.
    void Update(const protocol::CompanionListResponse& message);

    bool Owns(int32_t descId) const { return Companions.count(descId) != 0; }
    std::optional<CompanionData> Get(int32_t descId) const;
    // The owned companion's name, else the record's localized name.
    static std::string GetCompanionName(const CompanionDesc& desc);

    std::map<int32_t, CompanionData> Companions;

private:
    int32_t equippedCompanionDescId = -1;
};

}  // namespace tolvan
