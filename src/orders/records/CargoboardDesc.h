#pragma once

#include "world/desc/ObjDesc.h"

namespace tolvan {

// The record of the cargo board's window: the board a UI building opens names it by its UI
// desc id.
class CargoboardDesc : public ObjDesc {};

}  // namespace tolvan
