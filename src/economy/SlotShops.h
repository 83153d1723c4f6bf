#pragma once

namespace tolvan {

// The slot-shop offers by desc id.
class SlotShops {
public:
    SlotShops() = default;
};

}  // namespace tolvan
