#pragma once

#include "world/IconDesc.h"

namespace tolvan {

// A buff of the whole farm, granted for a time.
class FarmBuffDesc : public IconDesc {};

}  // namespace tolvan
