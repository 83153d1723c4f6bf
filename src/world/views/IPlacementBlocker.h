#pragma once

// A view that says itself how much ground a placement grid must keep free around it,
// where the plain rule (the tile under the object) would be wrong: characters walk away,
// and a harvestable stands in the way only while it can still be harvested.

#include <cstdint>

namespace tolvan {

class IPlacementBlocker {
public:
    virtual ~IPlacementBlocker() = default;
    // False while the ground under the object is open; otherwise true with the side of the
    // square of tiles, centred on the object, that it covers.
    virtual bool GetPlacementBlockingSide(int32_t& side) const = 0;
};

}  // namespace tolvan
