#include "testserver/game/ShopOffers.h"

#include "protocol/ServerAvailableProductsResponseModule.h"
#include "testserver/game/GameSession.h"

namespace tolvan::testserver {

void ShopOffers::SendAvailableProducts(GameSession& session) {
    protocol::ServerAvailableProductsResponseModule list;
    for (const std::int32_t descId : session.World().Records().IdsOfType("Tolvan.ProductDesc"))
        list.products.emplace_back(descId);
    session.Send(list);
}

}  // namespace tolvan::testserver
