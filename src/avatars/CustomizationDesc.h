#pragma once

#include "world/IconDesc.h"

namespace tolvan {

// One appearance part.
class CustomizationDesc : public IconDesc {};

}  // namespace tolvan
