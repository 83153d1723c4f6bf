#pragma once

#include "economy/records/ShopType.h"
#include "world/desc/IconDesc.h"

namespace tolvan {

// A shop product.
class ProductDesc : public IconDesc {
public:
    // The tab that shows the product.
    ShopType shopType = ShopType::Gems;
};

}  // namespace tolvan
