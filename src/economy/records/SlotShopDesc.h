#pragma once

#include "world/desc/ObjDesc.h"

namespace tolvan {

// The record of a slot shop's window (offers in slots that refill): the window a UI
// building opens names it by its UI desc id.
class SlotShopDesc : public ObjDesc {};

}  // namespace tolvan
