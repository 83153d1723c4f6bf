#pragma once

// The order window's reproducible shuffle: the same seed gives the same order on every
// client, so an order lists its goods the same way each time it is opened.

#include <cstdint>
#include <vector>

#include "engine/math/SubtractiveRandom.h"

namespace tolvan {

template <typename T>
void OrderboardUi::ShuffleList(std::vector<T>& list, int32_t seed) {
    engine::SubtractiveRandom::Shuffle(list, seed);
}

}  // namespace tolvan
