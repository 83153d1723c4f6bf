#pragma once

#include "world/IconDesc.h"

namespace tolvan {

// A shop product.
class ProductDesc : public IconDesc {};

}  // namespace tolvan
