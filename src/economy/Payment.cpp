#include "economy/Payment.h"

#include "engine/app/Log.h"

namespace tolvan {

std::optional<StoreProduct> Payment::GetStoreProduct(const std::string&) const { return std::nullopt; }

bool Payment::Purchase(const std::string& externalProductId) {
    engine::Debug::LogError("Payment: the store does not sell \"" + externalProductId + "\"");
    return false;
}

}  // namespace tolvan
