#pragma once

#include "world/desc/IconDesc.h"

namespace tolvan {

// A buff of the whole farm, granted for a time.
class FarmBuffDesc : public IconDesc {};

}  // namespace tolvan
