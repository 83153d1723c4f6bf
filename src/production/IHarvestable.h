#pragma once

// An object a farmer works on with a tool (trees, rocks, fed animals): what the progress bar
// over it needs of it.

#include <cstdint>
#include <optional>

#include "engine/math/Math.h"

namespace tolvan {

class IHarvestable {
public:
    virtual ~IHarvestable() = default;
    // Where the object stands in the world.
    virtual engine::Vector3 Position() const = 0;
    // The tool kind its record asks for; none for objects that are not harvestable views.
    virtual std::optional<int32_t> ToolType() const { return std::nullopt; }
};

}  // namespace tolvan
