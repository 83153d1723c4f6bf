#pragma once

// Blocks of a few sizes, carved from large chunks and kept for reuse (engine-internal). Freed
// blocks are handed out again lowest address first, so what is made in one order sits in
// memory in that order even after much was freed in another, and a loop over it walks
// memory the way the cache likes. Freeing is a push onto the block's size class: tearing
// down tens of thousands of objects at once costs no general heap's merging of free space.
// Blocks larger than the largest class come from the general heap. Chunks are never given
// back: the next farm reuses them.

#include <cstddef>
#include <mutex>
#include <vector>

namespace tolvan::engine {

class BlockPool {
public:
    // `grain` (a multiple of 16) apart up to `largest`.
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
        // Lowest address on top.
        std::vector<char*> free;
        char* next = nullptr;
        char* end = nullptr;
    };

    char* Carve(SizeClass& sizeClass, std::size_t blockSize);

    const std::size_t grain_;
    const std::size_t largest_;
    std::mutex mutex_;
    std::vector<SizeClass> classes_;
};

}  // namespace tolvan::engine
