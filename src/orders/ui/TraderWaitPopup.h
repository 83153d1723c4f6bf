#pragma once

// The wait popup of a shipment stand whose trader is away: a countdown to the trader's return
// and a skip button priced once, when the popup is set up, from the board's skip table.

#include <cstdint>

#include "protocol/OrderboardModule.h"

namespace tolvan {

class OrderboardDesc;

class TraderWaitPopup {
public:
    // Server milliseconds at which the trader is back: the reset time plus the board's cooldown.
    static int64_t TraderReturnTime(const OrderboardDesc& desc, const protocol::OrderboardModule& board);
    // The gems the skip costs now; 0 once the trader is due.
    static int32_t SkipCost(const OrderboardDesc& desc, const protocol::OrderboardModule& board);
    static void Show(const OrderboardDesc& desc, const protocol::OrderboardModule& board);
};

}  // namespace tolvan
