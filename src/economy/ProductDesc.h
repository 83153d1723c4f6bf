#pragma once

#include "world/design/IconDesc.h"

namespace tolvan {

// A shop product.
class ProductDesc : public IconDesc {};

}  // namespace tolvan
