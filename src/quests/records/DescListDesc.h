#pragma once

#include <cstdint>
#include <vector>

#include "world/desc/ObjDesc.h"

namespace tolvan {

// A named list of desc ids, for records that point at a set of other records.
class DescListDesc : public ObjDesc {
public:
    std::vector<int32_t> descIds;
};

}  // namespace tolvan
