#pragma once

// Blocks of a few sizes, carved from large chunks and kept for reuse (engine-internal). Freed
// blocks are handed out again lowest address first, so what is made in one order sits in
// memory in that order even after much was freed in another, and a loop over it walks
// memory the way the cache likes. Each chunk holds blocks of one size and, near its front
// (a number of lines in that differs from chunk to chunk), a bitmap of its free blocks:
// freeing sets a bit in a word the last free most likely touched (a teardown frees
// neighbours one after another: they were made in that order),
// and allocating takes the first set bit of the lowest chunk with one, so the order holds
// with no list to grow or sort. Chunks are cut from slabs of huge pages where the system
// has them: a teardown walks a farm's objects across fewer pages. Blocks larger than the
// largest class come from the general heap. Chunks are never given back: the next farm
// reuses them. Like every engine object, the pool belongs to the main thread: it takes no
// lock.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolvan::engine {

class BlockPool {
public:
    // `grain` (a power of two, 16 or more) apart up to `largest` (at most `kLargestLimit`).
    BlockPool(std::size_t grain, std::size_t largest);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Allocate(std::size_t size);
    // `size` as given to Allocate.
    void Free(void* block, std::size_t size);

    static constexpr std::size_t kChunkBytes = 64 * 1024;
    // A chunk of the largest blocks still holds a dozen: its bitmap costs it one at most.
    static constexpr std::size_t kLargestLimit = kChunkBytes / 16;

private:
    struct Chunk;

    struct SizeClass {
        // The shape of every chunk of this size: its blocks start `first` bytes past its
        // header, after the header and `words` words of bitmap.
        std::uint32_t blockSize = 0;
        std::uint32_t first = 0;
        std::uint32_t words = 0;
        // A block's offset past `first` times this, shifted down 32, is its index: a
        // multiply where a division would cost every free of a teardown.
        std::uint64_t toIndex = 0;
        // Lowest address first; a chunk's header holds its place here.
        std::vector<Chunk*> chunks;
        // A bit per chunk in `chunks`, set while it has a free block; none is set below
        // word `searchFrom`.
        std::vector<std::uint64_t> withFree;
        std::size_t searchFrom = 0;
        // The lowest chunk with a free block, or null when it is to be looked up.
        Chunk* lowest = nullptr;
    };

    static SizeClass Shape(std::size_t blockSize);
    Chunk* LowestWithFree(SizeClass& sizeClass);
    Chunk* AddChunk(SizeClass& sizeClass);
    static void MarkWithFree(SizeClass& sizeClass, Chunk& chunk);

    const std::size_t grain_;
    // The size class of a size is a shift, not a division: every free of a teardown asks.
    const unsigned grainShift_;
    const std::size_t largest_;
    std::vector<SizeClass> classes_;
};

}  // namespace tolvan::engine
