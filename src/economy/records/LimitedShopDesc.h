#pragma once

#include "world/desc/ObjDesc.h"

namespace tolvan {

// The record of a limited shop's window (offers for a time, each up to a limit): the window a UI
// building opens names it by its UI desc id.
class LimitedShopDesc : public ObjDesc {};

}  // namespace tolvan
