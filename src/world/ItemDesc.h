#pragma once

#include "world/ExchangeableDesc.h"

namespace tolvan {

// Goods that sit in storage.
class ItemDesc : public ExchangeableDesc {};

}  // namespace tolvan
