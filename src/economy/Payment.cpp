#include "economy/Payment.h"

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/io/Resources.h"

namespace tolvan {

// A missing list leaves the store empty; a malformed entry is logged and left out.
void Payment::LoadCatalogue() const {
    catalogue.emplace();
    catalogueRoot = engine::Resources::ContentRoot();
    if (!engine::Resources::Exists(CatalogueResource)) return;
    const auto json = engine::Resources::LoadJson(CatalogueResource);
    if (!json) return;
    const auto products = json->find("products");
    if (products == json->end() || !products->is_array()) {
        engine::Debug::LogError(std::string("Payment: the store list ") + CatalogueResource + " has no product list");
        return;
    }
    for (const auto& entry : *products) {
        const auto id = entry.find("id");
        const auto price = entry.find("price");
        const auto text = entry.find("localizedPrice");
        if (!entry.is_object() || id == entry.end() || !id->is_string() || price == entry.end() ||
            !price->is_number() || price->get<double>() < 0.0 || text == entry.end() || !text->is_string()) {
            engine::Debug::LogError("Payment: a store product without id, price and price text is left out: " +
                                    entry.dump());
            continue;
        }
        (*catalogue)[id->get<std::string>()] = StoreProduct{price->get<float>(), text->get<std::string>()};
    }
}

std::optional<StoreProduct> Payment::GetStoreProduct(const std::string& externalProductId) const {
    if (!catalogue || catalogueRoot != engine::Resources::ContentRoot()) LoadCatalogue();
    const auto found = catalogue->find(externalProductId);
    if (found == catalogue->end()) return std::nullopt;
    return found->second;
}

bool Payment::Purchase(const std::string& externalProductId) {
    engine::Debug::LogError("Payment: the store does not sell \"" + externalProductId +
                            "\": the game server has no receipt check to grant it");
    return false;
}

}  // namespace tolvan
