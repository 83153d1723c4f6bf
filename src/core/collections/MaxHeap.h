#pragma once

// A heap whose first element is the largest: x dominates y when x ranks after or equal to y.

#include <ranges>
#include <utility>

#include "core/collections/Heap.h"

namespace tolvan {

template <class T>
class MaxHeap final : public Heap<T> {
public:
    using typename Heap<T>::Comparison;

    MaxHeap() : Heap<T>(Heap<T>::DefaultComparison()) {}
    explicit MaxHeap(Comparison comparer) : Heap<T>(std::move(comparer)) {}
    template <std::ranges::range Range>
    explicit MaxHeap(const Range& collection) : Heap<T>(collection, Heap<T>::DefaultComparison()) {
        this->Heapify();
    }
    template <std::ranges::range Range>
    MaxHeap(const Range& collection, Comparison comparer) : Heap<T>(collection, std::move(comparer)) {
        this->Heapify();
    }

    bool Dominates(const T& x, const T& y) const override { return this->Comparer(x, y) >= 0; }
};

}  // namespace tolvan
