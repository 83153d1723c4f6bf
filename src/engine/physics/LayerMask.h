#pragma once

// LayerMask: a set of the 32 object layers as bits (bit i for layer i), the form every
// physics query takes its layers in.

#include <initializer_list>
#include <vector>

namespace tolvan::engine {

struct LayerMask {
    static constexpr int LayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // The mask of the listed layers; a layer outside 0..31 is logged as an error and left out.
    static int GetMask(std::initializer_list<int> layers);
    static int GetMask(const std::vector<int>& layers);
    // Whether `mask` includes `layer` (false outside 0..31).
    static constexpr bool Includes(int mask, int layer) {
        return layer >= 0 && layer < LayerCount && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    }
};

}  // namespace tolvan::engine
