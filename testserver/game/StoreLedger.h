#pragma once

// The store transactions this server granted, across every session and login of the run: a
// client that lost the payment notice sends the same receipt again after a reconnect, and a
// fresh session must not grant it a second time. Sessions run on their own threads, so the
// ledger locks.

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace tolvan::testserver {

class StoreLedger {
public:
    // Records the transaction as granted for that product; false when it was granted before.
    bool Record(const std::string& transactionId, std::int32_t productDescId);
    // The product a transaction was granted for; none when it was never granted.
    std::optional<std::int32_t> GrantedProduct(const std::string& transactionId) const;
    std::size_t Count() const;

private:
    mutable std::mutex mutex;
    std::map<std::string, std::int32_t> granted;
};

}  // namespace tolvan::testserver
