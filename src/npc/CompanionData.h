#pragma once

#include <cstdint>
#include <string>

namespace tolvan {

// One owned companion, or another player's companion seen in a zone.
class CompanionData {
public:
    CompanionData() = default;
    CompanionData(int32_t descId, std::string customName) : descId(descId), customName(std::move(customName)) {}

    bool HasCustomName() const { return !customName.empty(); }
    const std::string& GetCustomName() const { return customName; }
    // The custom name, else the localized name of the record; "Should not happen!" when the
    // record is missing.
    std::string GetLocalizedName() const;

    int32_t descId = 0;
    std::string customName;
};

}  // namespace tolvan
