#pragma once

namespace tolvan {

// Which of the shop window's layout containers a tab fills.
enum class ShopTabLayout : int { GridLayout = 0, HorizontalLayout = 1 };

}  // namespace tolvan
