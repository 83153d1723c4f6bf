#pragma once

namespace tolvan {

// The order boards by desc id.
class Orderboards {
public:
    Orderboards() = default;
};

}  // namespace tolvan
