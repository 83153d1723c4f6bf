#pragma once

// A product item of the shop: the product's picture, its buy button and what the kind shows
// of its content. A tap on the buy button of a game-currency product checks the wallet and
// either buys, offers premium currency for what is missing, opens the tab that sells the
// missing currency, or says that the product cannot be bought.

#include <memory>

#include "economy/Product.h"
#include "engine/animation/Animator.h"
#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"
#include "ui/widgets/ButtonBuy.h"

namespace tolvan {

class ProductDesc;

class ShopProductUiBase : public BaseUi {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Image> previewImage;
    engine::Handle<engine::Transform> buyButtonParent;
    engine::Handle<ButtonBuy> buttonBuy;

    // Registers "Tolvan.ShopProductUiBase" (once), so kinds can name it as their base.
    static void RegisterType();

    virtual void Setup(const Product& product);
    virtual void SetContent(const ProductDesc& desc) = 0;

    // Buys with game currency; `substituteWithRc` is the player's consent to pay what is
    // missing with premium currency, which the server prices again.
    static void BuyGameCurrencyProduct(bool substituteWithRc, const ProductDesc& desc);

    const Product* ShownProduct() const { return product.get(); }

protected:
    void CreateBuyButton(const ProductDesc& desc);

private:
    std::unique_ptr<Product> product;
};

}  // namespace tolvan
