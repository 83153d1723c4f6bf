#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "protocol/FarmBuffResponseModule.h"

namespace tolvan {

// The stored and active farm buffs.
class FarmBuffs {
public:
    FarmBuffs() = default;

    // Replaces the stored buffs (one amount per buff desc id, the first of a repeated id
    // kept) and the active buffs with the server's lists.
    void Update(const protocol::FarmBuffResponseModule& response);

    std::map<int32_t, int32_t> StoredBuffs;
    std::vector<protocol::FarmBuffModule> ActiveBuffs;
};

}  // namespace tolvan
