#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "protocol/FarmBuffResponseModule.h"

namespace tolvan {

enum class FarmBuffType : int32_t;

// The stored and active farm buffs as the server last sent them. Whether a buff still runs
// is read against the server clock each time it is asked.
class FarmBuffs {
public:
    FarmBuffs() = default;

    // Replaces the stored buffs (one amount per buff desc id, the first of a repeated id
    // kept) and the active buffs with the server's lists.
    void Update(const protocol::FarmBuffResponseModule& response);

    // The sent buffs, in their order, whose record exists and whose end lies after now; an
    // unknown desc id is logged and left out.
    std::vector<protocol::FarmBuffModule> ActiveBuffs() const;
    bool isBuffTypeActive(FarmBuffType type) const;
    // The summed magnitudes of the running buffs of that type, as a fraction (10 % and
    // 15 % give 0.25).
    float GetMagnitude(FarmBuffType type) const;

    std::map<int32_t, int32_t> StoredBuffs;
    // Including buffs that have run out since the message.
    std::vector<protocol::FarmBuffModule> active;
};

}  // namespace tolvan
