#pragma once

#include <cstdint>
#include <vector>

#include "world/desc/RewardPoolEntry.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// The possible contents of a chest or another reward: shown as a preview and tested against
// the storage's room. The server draws from it; the client never does.
class RewardPoolDesc : public ObjDesc {
public:
    std::vector<RewardPoolEntry> entries;
};

}  // namespace tolvan
