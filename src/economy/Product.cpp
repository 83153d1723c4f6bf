/*
 * Answers questions about a product's picture and price from its design record, which Desc fetches
 * on first use and the other methods go through.
 */
#include "economy/Product.h"

#include "economy/records/ProductDesc.h"
#include "engine/app/Log.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

const ProductDesc* Product::Desc() const {
    // The flag, not the pointer, marks the search as done, so an id without a record is searched
    // once and stays null.
    if (!lookedUp) {
        FrontEnd* frontEnd = FrontEnd::Instance();
        if (frontEnd != nullptr) productDesc = frontEnd->DesignDB().GetById<ProductDesc>(DescId);
        // A front end that comes later may still know the record.
        lookedUp = frontEnd != nullptr;
    }
    return productDesc.get();
}

engine::SpriteRef Product::GetProductSprite() const {
    const ProductDesc* desc = Desc();
    if (desc == nullptr) return {};
    if (!desc->ProductShopImg) {
        engine::Debug::LogError("CurrencyShopPackageUi.GetProductPic(): No ProductShopImg set for " + desc->name);
    }
    return desc->ProductShopImg;
}

bool Product::IsFree() const {
    const ProductDesc* desc = Desc();
    return desc == nullptr || desc->purchasePrice.entries.empty();
}

// A missing record counts as free but not as real currency.
bool Product::IsRealCurrency() const {
    const ProductDesc* desc = Desc();
    return desc != nullptr && !desc->externalProductId.empty();
}

}  // namespace tolvan
