#pragma once

// A binary heap in an array. The element at index 0 dominates all others; MinHeap and
// MaxHeap say what dominating means. Children of index i are 2i + 1 (young) and 2i + 2
// (old); ties keep the parent, and between equal children the young one wins.
//
// Elements are compared for membership (Exist, RemoveIfExist) with ==, which for pointer
// and handle elements is the identity of the object.

#include <compare>
#include <cstdint>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tolvan {

template <class T>
class Heap {
public:
    // Three-way comparison: negative when the first ranks before the second, 0 when equal.
    using Comparison = std::function<int(const T&, const T&)>;

    static constexpr std::int32_t InitialCapacity = 0;
    static constexpr std::int32_t GrowFactor = 2;
    static constexpr std::int32_t MinGrow = 1;

    virtual ~Heap() = default;

    std::int32_t Count() const { return _tail; }
    std::int32_t Capacity() const { return _capacity; }

    const Comparison& GetComparer() const { return Comparer; }
    void SetComparer(Comparison comparer) {
        if (!comparer) {
            throw std::invalid_argument("comparer");
        }
        Comparer = std::move(comparer);
    }

    void Add(T item) {
        if (_tail == _capacity) {
            Grow();
        }
        _heap.push_back(std::move(item));
        ++_tail;
        BubbleUp(_tail - 1);
    }

    // The dominating element (the smallest of a min-heap, the largest of a max-heap).
    const T& GetMin() const {
        if (_tail == 0) {
            throw std::logic_error("Heap is empty");
        }
        return _heap[0];
    }

    T ExtractDominating() {
        if (_tail == 0) {
            throw std::logic_error("Heap is empty");
        }
        T result = std::move(_heap[0]);
        --_tail;
        if (_tail > 0) {
            _heap[0] = std::move(_heap[static_cast<std::size_t>(_tail)]);
        }
        _heap.pop_back();
        if (_tail > 0) {
            BubbleDown(0);
        }
        return result;
    }

    bool Exist(const T& item) const { return IndexOf(item) >= 0; }

    // Removes the first element equal to `item`; nothing when there is none. The element
    // moved into the hole may belong above it (it comes from another branch) or below it,
    // so it is sifted whichever way restores the order.
    void RemoveIfExist(const T& item) {
        const std::int32_t index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
    }

    // The same for an item the heap holds; an item it does not hold changes nothing.
    void Remove(const T& item) { RemoveIfExist(item); }

    // The elements in array (heap) order, not sorted.
    auto begin() const { return _heap.cbegin(); }
    auto end() const { return _heap.cend(); }

    virtual bool Dominates(const T& x, const T& y) const = 0;

protected:
    static Comparison DefaultComparison() {
        return [](const T& x, const T& y) {
            const auto order = std::compare_three_way{}(x, y);
            return order < 0 ? -1 : (order > 0 ? 1 : 0);
        };
    }

    explicit Heap(Comparison comparer) { SetComparer(std::move(comparer)); }

    template <std::ranges::range Range>
    Heap(const Range& collection, Comparison comparer) {
        SetComparer(std::move(comparer));
        for (const auto& item : collection) {
            if (_tail == _capacity) {
                Grow();
            }
            _heap.push_back(item);
            ++_tail;
        }
    }

    // Orders the elements given to the constructor. Called by the derived constructors:
    // Dominates cannot be called before they run.
    void Heapify() {
        for (std::int32_t i = Parent(_tail - 1); i >= 0; --i) {
            BubbleDown(i);
        }
    }

    Comparison Comparer;

private:
    static std::int32_t Parent(std::int32_t i) { return (i + 1) / 2 - 1; }
    static std::int32_t YoungChild(std::int32_t i) { return 2 * i + 1; }
    static std::int32_t OldChild(std::int32_t i) { return 2 * i + 2; }

    const T& At(std::int32_t i) const { return _heap[static_cast<std::size_t>(i)]; }
    void Swap(std::int32_t i, std::int32_t j) {
        std::swap(_heap[static_cast<std::size_t>(i)], _heap[static_cast<std::size_t>(j)]);
    }

    std::int32_t IndexOf(const T& item) const {
        for (std::int32_t i = 0; i < _tail; ++i) {
            if (At(i) == item) {
                return i;
            }
        }
        return -1;
    }

    void RemoveAt(std::int32_t index) {
        --_tail;
        if (index != _tail) {
            _heap[static_cast<std::size_t>(index)] = std::move(_heap[static_cast<std::size_t>(_tail)]);
        }
        _heap.pop_back();
        if (index >= _tail) {
            return;
        }
        if (index > 0 && !Dominates(At(Parent(index)), At(index))) {
            BubbleUp(index);
        } else {
            BubbleDown(index);
        }
    }

    void BubbleUp(std::int32_t i) {
        while (i > 0) {
            const std::int32_t parent = Parent(i);
            if (Dominates(At(parent), At(i))) {
                return;
            }
            Swap(i, parent);
            i = parent;
        }
    }

    void BubbleDown(std::int32_t i) {
        while (true) {
            std::int32_t dominating = i;
            const std::int32_t young = YoungChild(i);
            const std::int32_t old = OldChild(i);
            if (young < _tail && !Dominates(At(dominating), At(young))) {
                dominating = young;
            }
            if (old < _tail && !Dominates(At(dominating), At(old))) {
                dominating = old;
            }
            if (dominating == i) {
                return;
            }
            Swap(i, dominating);
            i = dominating;
        }
    }

    void Grow() {
        _capacity = _capacity * GrowFactor + MinGrow;
        _heap.reserve(static_cast<std::size_t>(_capacity));
    }

    std::int32_t _capacity = InitialCapacity;
    std::vector<T> _heap;
    std::int32_t _tail = 0;
};

}  // namespace tolvan
