/*
 * Maps each transaction id to its granted product, with every access under one mutex.
 */
#include "testserver/game/StoreLedger.h"

namespace tolvan::testserver {

bool StoreLedger::Record(const std::string& transactionId, std::int32_t productDescId) {
    const std::lock_guard lock(mutex);
    // Check and insert are one step, and emplace keeps an existing entry: recording product 7,
    // then 9 under one id returns false and leaves 7.
    return granted.emplace(transactionId, productDescId).second;
}

std::optional<std::int32_t> StoreLedger::GrantedProduct(const std::string& transactionId) const {
    const std::lock_guard lock(mutex);
    const auto found = granted.find(transactionId);
    if (found == granted.end()) return std::nullopt;
    return found->second;
}

std::size_t StoreLedger::Count() const {
    const std::lock_guard lock(mutex);
    return granted.size();
}

}  // namespace tolvan::testserver
