#pragma once

// Small configuration records of the economy that carry data only.

#include <cstdint>
#include <vector>

#include "world/desc/DescAmount.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// What a new player starts with.
class NewPlayerDesc : public ObjDesc {
public:
    std::vector<DescAmount> startItems;
};

// The storage's size; the client reads only when it shows as critical.
class StorageConfigDesc : public ObjDesc {
public:
    int32_t baseCapacity = 0;
    int32_t sellDescId = 0;
    // At most this many free places and the storage shows as critical.
    int32_t capacityThreshold = 0;
};

}  // namespace tolvan
