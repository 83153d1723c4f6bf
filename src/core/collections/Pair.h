#pragma once

// A key and a value, set once by the constructor. The bus queues its pending changes in
// pairs, and some events carry one as their payload (a quest with its map-quest slot).

#include <utility>

namespace tolvan {

template <class K, class V>
struct Pair {
    Pair(K key, V value) : Key(std::move(key)), Value(std::move(value)) {}

    K Key;
    V Value;
};

}  // namespace tolvan
