#pragma once

// Lists whose entries each keep their place in a member and leave a null place when they go
// (engine-internal): a removal stays constant time with the order kept, and the owner closes
// the list up when the empty places make it pay.

#include <cstddef>
#include <vector>

namespace tolvan::engine {

// Moves the entries down over the empty places, in order, gives each its new place, and
// counts no empty place any more.
template <typename T, typename Place>
void CloseUpHoles(std::vector<T*>& list, Place T::*place, std::size_t& holes) {
    if (holes == 0) return;
    std::size_t kept = 0;
    for (T* entry : list) {
        if (entry == nullptr) continue;
        entry->*place = static_cast<Place>(kept);
        list[kept++] = entry;
    }
    list.resize(kept);
    holes = 0;
}

}  // namespace tolvan::engine
