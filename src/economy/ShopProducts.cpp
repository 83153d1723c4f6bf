#include "economy/ShopProducts.h"

#include <algorithm>

#include "core/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"

namespace tolvan {

void ShopProducts::SetProducts(const std::vector<protocol::ServerProductModule>& products) {
    ProductDescIds.clear();
    for (const auto& product : products) {
        if (std::find(ProductDescIds.begin(), ProductDescIds.end(), product.descId) != ProductDescIds.end()) {
            engine::Debug::LogWarningFormat("ShopProducts: product {} listed twice; keeping the first", product.descId);
            continue;
        }
        ProductDescIds.push_back(product.descId);
    }
    Game::EventBus().Post(TolvanEvent::OnShopProductsSet);
}

}  // namespace tolvan
