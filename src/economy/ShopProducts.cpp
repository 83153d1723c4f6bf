#include "economy/ShopProducts.h"

#include <algorithm>

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void ShopProducts::SetProducts(const std::vector<protocol::ServerProductModule>& products) {
    ProductDescIds.clear();
    DuplicateEntries duplicates("ShopProducts", "product");
    for (const auto& product : products) {
        if (std::find(ProductDescIds.begin(), ProductDescIds.end(), product.descId) != ProductDescIds.end()) {
            duplicates.Add(product.descId);
            continue;
        }
        ProductDescIds.push_back(product.descId);
    }
    duplicates.Report();
    Game::EventBus().Post<TolvanEvent::OnShopProductsSet>();
}

}  // namespace tolvan
