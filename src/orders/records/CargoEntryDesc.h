#pragma once

#include <cstdint>
#include <vector>

#include "world/desc/DescAmount.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// One crate the server may load: the client reads only what it pays.
struct CargoEntry {
    std::vector<DescAmount> rewards;
    int32_t minLevel = 0;
    int32_t maxLevel = 0;
    int32_t descId = -1;
    int32_t amount = 0;
    int32_t completionRewardPoolDescId = -1;
};

// The crates of a cargo boat.
class CargoEntryDesc : public ObjDesc {
public:
    std::vector<CargoEntry> entries;
};

}  // namespace tolvan
