#pragma once

#include <vector>

#include "world/desc/DescAmount.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

struct CargoEntry {
    std::vector<DescAmount> rewards;
};

// The crates of a cargo boat.
class CargoEntryDesc : public ObjDesc {
public:
    std::vector<CargoEntry> entries;
};

}  // namespace tolvan
