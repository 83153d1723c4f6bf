#pragma once

#include "world/views/ObjController.h"

namespace tolvan {

// A controller of a view that never moves.
class StaticObjController : public ObjController {};

}  // namespace tolvan
