#pragma once

// Where the block pools' chunks come from (engine-internal): slabs of 2 MB on 2 MB
// boundaries, asked of the system as huge pages where it offers them, cut into chunks
// aligned on their size, so a block's chunk is its address rounded down. A farm's objects
// then span a few hundred pages, not tens of thousands, and a teardown that walks them
// all misses the address cache far less. Without such pages the slabs come from the
// general heap, aligned the same. Nothing is given back. Main thread only, like the pools.

#include <cstddef>

namespace tolvan::engine {

class ChunkSource {
public:
    static constexpr std::size_t kSlabBytes = 2 * 1024 * 1024;

    static ChunkSource& Get();

    // BlockPool::kChunkBytes, aligned on that size, poisoned nowhere.
    char* Take();

private:
    ChunkSource() = default;
    char* NewSlab();

    char* next_ = nullptr;
    char* end_ = nullptr;
    // Where the last slab ended: the next one is asked for there, so chunks mostly rise.
    char* hint_ = nullptr;
};

}  // namespace tolvan::engine
