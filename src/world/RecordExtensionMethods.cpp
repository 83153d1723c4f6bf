/*
 * Answers questions about server messages by joining them with the design records their ids point
 * to. Record lookups go through one helper that can yield null, for instance when there is no
 * front end, and the callers choose the fallback: an empty reward list, the offer's start time or
 * another null. Durations in seconds or minutes become milliseconds, held at the limits of their
 * integer type.
 */
#include "world/RecordExtensionMethods.h"

#include <limits>
#include <string>

#include "engine/app/Log.h"
#include "orders/CargoEntryDesc.h"
#include "world/DesignDB.h"
#include "world/FrontEnd.h"

namespace tolvan {

namespace {

template <typename T>
std::shared_ptr<T> FindDesc(std::int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<T>(descId) : nullptr;
}

// The product is formed in 64 bits, so it cannot overflow before the checks. 2147483 seconds give
// 2147483000 and fit; 2147484 would give 2147484000 and come back as 2147483647.
std::int32_t SecondsToMilliseconds(std::int32_t seconds) {
    const std::int64_t ms = static_cast<std::int64_t>(seconds) * 1000;
    if (ms > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (ms < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(ms);
}

}  // namespace

// One unfinished order is enough for the reset cooldown; the complete cooldown applies when all
// are finished, and also when the board has no orders.
std::int32_t RecordExtensionMethods::GetCooldownMs(const protocol::OrderboardModule& orderboard,
                                                   const OrderboardDesc& desc) {
    for (const protocol::OrderboardSlotEntryModule& order : orderboard.orders) {
        if (!order.finished) {
            return SecondsToMilliseconds(desc.resetCooldown);
        }
    }
    return SecondsToMilliseconds(desc.completeCooldown);
}

std::vector<DescAmount> RecordExtensionMethods::GetInstantRewards(const protocol::CargoEntryModule& cargoEntry) {
    const std::shared_ptr<CargoEntryDesc> desc = FindDesc<CargoEntryDesc>(cargoEntry.cargoEntryDescId);
    if (!desc) {
        engine::Debug::LogError("Invalid cargoEntryDescId '" + std::to_string(cargoEntry.cargoEntryDescId) +
                                "' in CargoEntryModule");
        return {};
    }
    // Valid indexes run from 0 to size - 1, so a record without entries rejects every index.
    if (cargoEntry.cargoEntryIndex < 0 ||
        static_cast<std::size_t>(cargoEntry.cargoEntryIndex) >= desc->entries.size()) {
        engine::Debug::LogError("Invalid cargoEntryIndex '" + std::to_string(cargoEntry.cargoEntryIndex) +
                                "' in CargoEntryModule");
        return {};
    }
    return desc->entries[static_cast<std::size_t>(cargoEntry.cargoEntryIndex)].rewards;
}

std::int64_t RecordExtensionMethods::EndTime(const protocol::PrivateOfferModule& offer) {
    const std::shared_ptr<::tolvan::PrivateOfferDesc> desc = PrivateOfferDesc(offer);
    if (!desc) {
        engine::Debug::LogError("Invalid descId '" + std::to_string(offer.descId) + "' in PrivateOfferModule");
        return offer.startTime;
    }
    // The start comes from the server and may lie at either end of the range: the end
    // stops there rather than wrapping.
    const std::int64_t limitMs = static_cast<std::int64_t>(desc->timeLimit) * 60000;
    // Subtracting from the maximum keeps the test itself from overflowing. The limit is in
    // minutes: 30 gives 1800000 ms, so a start above the maximum minus 1800000 returns the
    // maximum.
    if (limitMs > 0 && offer.startTime > std::numeric_limits<std::int64_t>::max() - limitMs) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (limitMs < 0 && offer.startTime < std::numeric_limits<std::int64_t>::min() - limitMs) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return offer.startTime + limitMs;
}

std::shared_ptr<::tolvan::PrivateOfferDesc> RecordExtensionMethods::PrivateOfferDesc(
    const protocol::PrivateOfferModule& offer) {
    // Inside this class the plain name means the method, so the record type needs its ::tolvan::
    // qualifier.
    return FindDesc<::tolvan::PrivateOfferDesc>(offer.descId);
}

std::shared_ptr<::tolvan::ProductDesc> RecordExtensionMethods::ProductDesc(const protocol::PrivateOfferModule& offer) {
    const std::shared_ptr<::tolvan::PrivateOfferDesc> desc = PrivateOfferDesc(offer);
    return desc ? FindDesc<::tolvan::ProductDesc>(desc->productDescId) : nullptr;
}

}  // namespace tolvan
