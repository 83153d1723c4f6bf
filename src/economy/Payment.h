#pragma once

namespace tolvan {

// The store's products and whether purchasing data is available.
class Payment {
public:
    Payment() = default;
};

}  // namespace tolvan
