#pragma once

namespace tolvan {

// Registers economy's design records (prices, products, currencies, energy, experience,
// daily login, private offers) and its windows with the type registry.
void RegisterEconomyTypes();

}  // namespace tolvan
