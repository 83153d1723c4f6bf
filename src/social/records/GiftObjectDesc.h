#pragma once

#include "world/desc/StaticObjDesc.h"

namespace tolvan {

// The gift a friend leaves on a farm.
class GiftObjectDesc : public StaticObjDesc {};

}  // namespace tolvan
