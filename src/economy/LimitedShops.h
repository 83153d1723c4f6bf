#pragma once

namespace tolvan {

// The limited-shop offers and their purchase counts.
class LimitedShops {
public:
    LimitedShops() = default;
};

}  // namespace tolvan
