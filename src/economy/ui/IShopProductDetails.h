#pragma once

// What the shop needs of its details window: to show one product's content. The window
// lives above the shop (it renders a character), so the shop knows it only by this.

namespace tolvan {

class ProductDesc;

class IShopProductDetails {
public:
    virtual ~IShopProductDetails() = default;
    virtual void Show(const ProductDesc& desc) = 0;
};

}  // namespace tolvan
