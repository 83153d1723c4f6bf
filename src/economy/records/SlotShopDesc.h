#pragma once

#include <cstdint>
#include <vector>

#include "world/desc/ObjDesc.h"

namespace tolvan {

// The record of a slot shop's window (offers in slots that refill): the window a UI
// building opens names it by its UI desc id. Its header is the record's name; the offers
// come from the server.
class SlotShopDesc : public ObjDesc {
public:
    // Not read by the client.
    std::vector<int32_t> slots;
};

}  // namespace tolvan
