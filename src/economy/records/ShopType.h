#pragma once

namespace tolvan {

// The shop tab that shows a product.
enum class ShopType : int { Gems = 0, Coins = 1, Customizations = 2, Energy = 3, PrivateOffer = 4, Event = 5 };

}  // namespace tolvan
