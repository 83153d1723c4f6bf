#pragma once

#include "world/desc/IconDesc.h"

namespace tolvan {

// A shop product.
class ProductDesc : public IconDesc {};

}  // namespace tolvan
