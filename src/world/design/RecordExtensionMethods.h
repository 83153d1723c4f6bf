#pragma once

// Values the client derives from server records with the help of their design records:
// icons of descs, order board cooldowns, cargo crate rewards, private offer end times and records, and
// production slot durations.

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/records/PrivateOfferDesc.h"
#include "economy/records/ProductDesc.h"
#include "engine/ui/Sprite.h"
#include "orders/records/OrderboardDesc.h"
#include "protocol/CargoEntryModule.h"
#include "protocol/OrderboardModule.h"
#include "protocol/PrivateOfferModule.h"
#include "protocol/ProductionSlotModule.h"
#include "world/desc/DescAmount.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

class RecordExtensionMethods {
public:
    // The icon of any desc: its own icon, the one its kind borrows (a recipe's result, a
    // scene group's big icon, the building a storage consumable adds) or a picture made
    // for this call, in which case isDynamicallyGenerated is set; none for no desc.
    static engine::SpriteRef GetIcon(const ObjDesc* desc, bool& isDynamicallyGenerated, int width, int height);
    // The board's cooldown in ms: the reset cooldown while any order is unfinished, else
    // (all finished, or no orders) the complete cooldown. Saturates at the int range
    // instead of overflowing on absurd design data.
    static std::int32_t GetCooldownMs(const protocol::OrderboardModule& orderboard, const OrderboardDesc& desc);
    // The rewards of the crate's entry in its cargo entry record; a missing record or an
    // index out of range logs an error and gives no rewards.
    static std::vector<DescAmount> GetInstantRewards(const protocol::CargoEntryModule& cargoEntry);
    // Server ms at which the offer ends: its start plus the record's time limit. An offer
    // whose record is missing logs an error and ends at its start (it shows as expired).
    static std::int64_t EndTime(const protocol::PrivateOfferModule& offer);
    // The offer's record; nullptr when the design database has none of that class.
    static std::shared_ptr<::tolvan::PrivateOfferDesc> PrivateOfferDesc(const protocol::PrivateOfferModule& offer);
    // The product the offer's record names; nullptr when either record is missing.
    static std::shared_ptr<::tolvan::ProductDesc> ProductDesc(const protocol::PrivateOfferModule& offer);
    // The slot's duration in whole seconds, the remainder dropped (1999 ms is 1 s).
    static std::int32_t DurationInSeconds(const protocol::ProductionSlotModule& slot) { return slot.duration / 1000; }
};

}  // namespace tolvan
