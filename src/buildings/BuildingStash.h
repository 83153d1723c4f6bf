#pragma once

#include <cstdint>
#include <map>

namespace tolvan {

// Stashed buildings: amount by building desc id.
class BuildingStash {
public:
    BuildingStash() = default;

    // Replaces the stash content and posts `OnStashUpdated`.
    void Update(const std::map<int32_t, int32_t>& amounts);

    int32_t GetAmount(int32_t descId) const;

    std::map<int32_t, int32_t> Stash;
};

}  // namespace tolvan
