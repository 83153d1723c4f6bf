#pragma once

// The order window's reproducible shuffle: the same seed gives the same order on every
// client, so an order lists its goods the same way each time it is opened.

#include <cstdint>
#include <utility>
#include <vector>

#include "orders/ui/SubtractiveRandom.h"

namespace tolvan {

template <typename T>
void OrderboardUi::ShuffleList(std::vector<T>& list, int32_t seed) {
    SubtractiveRandom random(seed);
    auto n = static_cast<int32_t>(list.size());
    while (n > 1) {
        const int32_t k = random.Next(n);
        --n;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

}  // namespace tolvan
