#pragma once

// An allocator for the small lists every scene object keeps (its components), drawn from
// the engine's object storage like the objects themselves: a farm's teardown frees them by
// the ten thousand in one frame, which costs the general heap its merging of free space
// and costs the storage an append. Main thread only, like every engine object.

#include <cstddef>

namespace tolvan::engine {

namespace detail {
void* AllocateFromObjectStorage(std::size_t bytes);
void FreeToObjectStorage(void* block, std::size_t bytes);
}  // namespace detail

template <typename T>
class StorageAllocator {
public:
    using value_type = T;

    StorageAllocator() = default;
    template <typename U>
    StorageAllocator(const StorageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(detail::AllocateFromObjectStorage(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { detail::FreeToObjectStorage(block, count * sizeof(T)); }

    template <typename U>
    bool operator==(const StorageAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace tolvan::engine
