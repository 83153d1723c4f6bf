#pragma once

#include <cstdint>

#include "engine/ui/Sprite.h"

namespace tolvan {

// A tab of a limited shop: the id its items name, and its button's picture.
struct LimitedShopTab {
    int32_t tab = 0;
    engine::SpriteRef icon;
};

}  // namespace tolvan
