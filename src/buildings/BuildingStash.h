#pragma once

#include <cstdint>
#include <map>

namespace tolvan {

// Buildings the player picked up and may place again: amount by building desc id.
class BuildingStash {
public:
    BuildingStash() = default;

    // Replaces the stash content and posts `OnStashUpdated`.
    void Update(const std::map<int32_t, int32_t>& amounts);

    int32_t GetAmount(int32_t descId) const;
    bool HasInStash(int32_t descId) const { return GetAmount(descId) > 0; }
    // Takes one copy out; callers check HasInStash first, and an empty entry stays at 0.
    void RemoveOne(int32_t descId);

    std::map<int32_t, int32_t> Content;
};

}  // namespace tolvan
