#pragma once

#include <cstdint>
#include <string>

namespace tolvan {

// One row of a loot table. The server rolls the table; the client only lists rows.
class DropTableEntry {
public:
    int32_t descId = 0;
    bool additive = false;
    float weight = 0.0f;
    int32_t minAmount = 0;
    int32_t maxAmount = 0;

    // A row counts as able to yield its desc when it can be drawn and gives something.
    bool CanYield() const { return weight > 0.0f && maxAmount > 0; }
};

// One choice of an object spawner: the object, its weight and its state as JSON text.
class WeightedObjectId {
public:
    int32_t objectDescId = 0;
    int32_t weight = 0;
    std::string state;
};

}  // namespace tolvan
