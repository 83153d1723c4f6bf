#pragma once

// Blocks of a few sizes, carved from large chunks and kept for reuse (engine-internal). Freed
// blocks are handed out again lowest address first, so what is made in one order sits in
// memory in that order even after much was freed in another, and a loop over it walks
// memory the way the cache likes. Freeing is an append to the block's size class: tearing
// down tens of thousands of objects at once costs neither a general heap's merging of free
// space nor a reordering per block; the next allocation orders what was freed since: a few
// join a heap one by one, a teardown's worth is sorted once, in place, and handed out in
// order. Blocks larger than the largest class come from the general
// heap. Chunks are never given back: the next farm reuses them. Like every engine object,
// the pool belongs to the main thread: it takes no lock.

#include <cstddef>
#include <vector>

namespace tolvan::engine {

class BlockPool {
public:
    // `grain` (a power of two, 16 or more) apart up to `largest`.
    BlockPool(std::size_t grain, std::size_t largest);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Allocate(std::size_t size);
    // `size` as given to Allocate.
    void Free(void* block, std::size_t size);

private:
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    static constexpr std::size_t kLineBytes = 64;

    struct SizeClass {
        // One buffer, in three parts: a large batch of freed blocks sorted lowest address
        // first, handed out from `runBegin` up to `runEnd` (the entries before `runBegin`
        // are spent); then `ordered` entries, a heap with the lowest address on top; then
        // the blocks freed since the last allocation of this size. The batch is sorted in
        // this buffer, so a teardown's worth of blocks is never listed twice.
        std::vector<char*> free;
        std::size_t runBegin = 0;
        std::size_t runEnd = 0;
        std::size_t ordered = 0;
        // Blocks carved so far: the free list is kept able to hold them all, so freeing
        // never grows it.
        std::size_t carved = 0;
        char* next = nullptr;
        char* end = nullptr;
    };

    char* Carve(SizeClass& sizeClass, std::size_t blockSize);
    static void Order(SizeClass& sizeClass);
    // Sorts every free block (what is left of the run, the heap, the appended ones) into
    // one run.
    static void SortIntoRun(SizeClass& sizeClass);
    // Drops the spent entries before the run, moving the rest to the buffer's front.
    static void DropSpent(SizeClass& sizeClass);

    const std::size_t grain_;
    // The size class of a size is a shift, not a division: every free of a teardown asks.
    const unsigned grainShift_;
    const std::size_t largest_;
    std::vector<SizeClass> classes_;
};

}  // namespace tolvan::engine
