#pragma once

namespace tolvan {

// The shop products the server offers.
class ShopProducts {
public:
    ShopProducts() = default;
};

}  // namespace tolvan
