#pragma once

#include "world/design/IconDesc.h"

namespace tolvan {

// A buff of the whole farm, granted for a time.
class FarmBuffDesc : public IconDesc {};

}  // namespace tolvan
