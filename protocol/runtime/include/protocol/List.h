#pragma once

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

#include "protocol/ModuleMemory.h"

namespace tolvan::protocol {

// Where the elements of a module's collection fields live. Decoding a module with a
// collection was one malloc and free per collection on top of the module's own block;
// the elements' storage now comes from the same per-thread blocks as modules, so a
// client that receives and drops such modules reuses the storage of the last ones.
// Stateless: any two compare equal, so lists move and swap storage freely.
template <class T>
class ListAllocator {
public:
    using value_type = T;

    ListAllocator() noexcept = default;
    template <class U>
    ListAllocator(const ListAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "blocks have operator new's alignment");
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(ModuleMemory::Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { ModuleMemory::Release(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const ListAllocator<U>&) const noexcept {
        return true;
    }
};

// A collection field of a module: a std::vector in every respect but where its
// elements are kept. It takes the elements of a plain std::vector, copied, so code that
// assembles a module from vectors of its own needs no change; the other way is explicit
// (assign, or the iterator constructor), so no copy of a received list is hidden.
template <class T>
class List : public std::vector<T, ListAllocator<T>> {
    using Base = std::vector<T, ListAllocator<T>>;

public:
    using Base::Base;
    using Base::operator=;
    List() = default;
    List(const std::vector<T>& elements) : Base(elements.begin(), elements.end()) {}
};

// The same elements in the same order as a plain vector.
template <class T>
bool operator==(const List<T>& list, const std::vector<T>& elements) {
    return std::ranges::equal(list, elements);
}

}  // namespace tolvan::protocol
