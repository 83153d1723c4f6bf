#pragma once

#include "world/ExchangeableDesc.h"

namespace tolvan {

// The player's energy, counted like goods but held by the energy model.
class EnergyDesc : public ExchangeableDesc {};

}  // namespace tolvan
