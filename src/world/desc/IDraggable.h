#pragma once

#include <cstdint>

namespace tolvan {

// What a drag-and-drop slot carries: the desc id of the dragged thing.
class IDraggable {
public:
    virtual ~IDraggable() = default;
    virtual int32_t GetDescId() const = 0;
};

}  // namespace tolvan
