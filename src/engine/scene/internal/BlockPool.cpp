#include "engine/scene/internal/BlockPool.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "engine/scene/internal/AddressSanitizer.h"
#include "engine/scene/internal/ChunkSource.h"

#if TOLVAN_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace tolvan::engine {

namespace {
constexpr std::size_t kLineBytes = 64;
constexpr std::uint32_t kWordBits = 64;
// Headers fall on this many different lines of a cache way (at most this many lines of a
// chunk, about 1.5 %, go unused in front of a header).
constexpr std::size_t kColors = 16;

#if TOLVAN_ADDRESS_SANITIZER
// A block used after it was freed is still caught: it stays poisoned until reused.
void Poison(void* block, std::size_t size) { ASAN_POISON_MEMORY_REGION(block, size); }
void Unpoison(void* block, std::size_t size) { ASAN_UNPOISON_MEMORY_REGION(block, size); }
// A block freed twice would be handed out twice: the sanitized build stops where it happens.
void FreedTwice(const void* block) {
    std::fprintf(stderr, "BlockPool: block %p freed twice\n", block);
    __sanitizer_print_stack_trace();
    std::abort();
}
#else
void Poison(void*, std::size_t) {}
void Unpoison(void*, std::size_t) {}
void FreedTwice(const void*) {}
#endif
}  // namespace

// The front of every chunk; its bitmap of free blocks follows it.
struct BlockPool::Chunk {
    std::uint32_t freeCount = 0;
    // Its index in its size class's `chunks`.
    std::uint32_t place = 0;
    // No word of the bitmap below this one has a free block.
    std::uint32_t firstWord = 0;
    std::uint32_t blockSize = 0;
    std::uint32_t first = 0;
    std::uint64_t toIndex = 0;

    std::uint64_t* Bits() { return reinterpret_cast<std::uint64_t*>(reinterpret_cast<char*>(this) + kLineBytes); }
    // Where the chunk's memory starts: its header sits a few lines in (see ColorOf).
    char* Base() { return reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(this) & ~(kChunkBytes - 1)); }

    // Chunks are aligned on their size, which is a multiple of what one way of the caches
    // spans: headers at the very front of each would all compete for the same few cache
    // sets, and a teardown that frees blocks of a dozen sizes in turn would miss on every
    // header and bitmap it touches. Each chunk's header is moved in by a number of lines
    // told by its address alone, so finding it costs no read.
    static std::size_t ColorOf(std::uintptr_t base) { return ((base / kChunkBytes) % kColors) * kLineBytes; }

    static Chunk* Of(void* block) {
        const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(block) & ~(kChunkBytes - 1);
        return reinterpret_cast<Chunk*>(base + ColorOf(base));
    }

    // Only called with a free block left.
    char* Take() {
        std::uint64_t* bits = Bits();
        std::uint32_t word = firstWord;
        while (bits[word] == 0) ++word;
        const auto bit = static_cast<std::size_t>(std::countr_zero(bits[word]));
        bits[word] &= bits[word] - 1;
        firstWord = word;
        --freeCount;
        return Base() + first + (word * kWordBits + bit) * blockSize;
    }

    // False when the block was free already.
    bool Give(void* block) {
        const auto offset = static_cast<std::uint64_t>(static_cast<char*>(block) - Base() - first);
        const auto index = static_cast<std::uint32_t>((offset * toIndex) >> 32);
        const std::uint32_t word = index / kWordBits;
        const std::uint64_t mask = std::uint64_t{1} << (index % kWordBits);
        std::uint64_t& bits = Bits()[word];
        if ((bits & mask) != 0) return false;
        bits |= mask;
        firstWord = std::min(firstWord, word);
        ++freeCount;
        return true;
    }
};
BlockPool::BlockPool(std::size_t grain, std::size_t largest)
    : grain_(grain), grainShift_(static_cast<unsigned>(std::countr_zero(grain))), largest_(largest) {
    if (!std::has_single_bit(grain) || grain < 16)
        throw std::invalid_argument("BlockPool: grain is not a power of two");
    if (largest > kLargestLimit) throw std::invalid_argument("BlockPool: largest is past what a chunk holds");
    classes_.reserve(largest / grain);
    for (std::size_t size = grain; size <= largest; size += grain) classes_.push_back(Shape(size));
}

BlockPool::SizeClass BlockPool::Shape(std::size_t blockSize) {
    SizeClass shape;
    shape.blockSize = static_cast<std::uint32_t>(blockSize);
    // The bitmap is sized for what the chunk would hold past the header alone; the blocks
    // start on a cache line after it, so a block of one or two lines never straddles a third.
    const std::size_t most = (kChunkBytes - kLineBytes) / blockSize;
    shape.words = static_cast<std::uint32_t>((most + kWordBits - 1) / kWordBits);
    const std::size_t header = kLineBytes + shape.words * sizeof(std::uint64_t);
    shape.first = static_cast<std::uint32_t>((header + kLineBytes - 1) / kLineBytes * kLineBytes);
    // Exact for every multiple of the block size below 2^32 / blockSize, far past a chunk.
    shape.toIndex = ((std::uint64_t{1} << 32) + blockSize - 1) / blockSize;
    return shape;
}

void BlockPool::MarkWithFree(SizeClass& sizeClass, Chunk& chunk) {
    const std::size_t word = chunk.place / kWordBits;
    sizeClass.withFree[word] |= std::uint64_t{1} << (chunk.place % kWordBits);
    sizeClass.searchFrom = std::min(sizeClass.searchFrom, word);
    // An unknown lowest stays unknown: a chunk below this one may have a free block too.
    if (sizeClass.lowest != nullptr && chunk.place < sizeClass.lowest->place) sizeClass.lowest = &chunk;
}

BlockPool::Chunk* BlockPool::AddChunk(SizeClass& sizeClass) {
    static_assert(sizeof(Chunk) <= kLineBytes, "the bitmap starts on the line after the header");
    char* memory = ChunkSource::Get().Take();
    const std::size_t color = Chunk::ColorOf(reinterpret_cast<std::uintptr_t>(memory));
    auto* chunk = new (memory + color) Chunk();
    const auto first = static_cast<std::uint32_t>(color + sizeClass.first);
    const auto blocks = static_cast<std::uint32_t>((kChunkBytes - first) / sizeClass.blockSize);
    chunk->blockSize = sizeClass.blockSize;
    chunk->first = first;
    chunk->toIndex = sizeClass.toIndex;
    chunk->freeCount = blocks;
    std::uint64_t* bits = chunk->Bits();
    for (std::uint32_t word = 0; word < sizeClass.words; ++word) {
        const std::uint32_t from = word * kWordBits;
        const std::uint32_t left = blocks > from ? blocks - from : 0;
        bits[word] = left >= kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << left) - 1;
    }
    Poison(memory, color);
    Poison(memory + first, kChunkBytes - first);
    // Slabs mostly come at rising addresses; one that does not moves the places above it.
    auto& chunks = sizeClass.chunks;
    const auto at = chunks.insert(std::upper_bound(chunks.begin(), chunks.end(), chunk, std::less<>()), chunk);
    for (auto it = at; it != chunks.end(); ++it) (*it)->place = static_cast<std::uint32_t>(it - chunks.begin());
    // A chunk is added only when every other one is full: no other bit is set to move.
    sizeClass.withFree.assign((chunks.size() + kWordBits - 1) / kWordBits, 0);
    sizeClass.searchFrom = chunk->place / kWordBits;
    sizeClass.withFree[sizeClass.searchFrom] = std::uint64_t{1} << (chunk->place % kWordBits);
    sizeClass.lowest = chunk;
    return chunk;
}

BlockPool::Chunk* BlockPool::LowestWithFree(SizeClass& sizeClass) {
    if (sizeClass.lowest != nullptr) return sizeClass.lowest;
    const auto& withFree = sizeClass.withFree;
    for (std::size_t word = sizeClass.searchFrom; word < withFree.size(); ++word) {
        if (withFree[word] == 0) continue;
        sizeClass.searchFrom = word;
        const auto bit = static_cast<std::size_t>(std::countr_zero(withFree[word]));
        sizeClass.lowest = sizeClass.chunks[word * kWordBits + bit];
        return sizeClass.lowest;
    }
    sizeClass.searchFrom = withFree.size();
    return AddChunk(sizeClass);
}

void* BlockPool::Allocate(std::size_t size) {
    if (size == 0 || size > largest_) return ::operator new(size);
    SizeClass& sizeClass = classes_[(size - 1) >> grainShift_];
    Chunk* chunk = LowestWithFree(sizeClass);
    char* block = chunk->Take();
    if (chunk->freeCount == 0) {
        sizeClass.withFree[chunk->place / kWordBits] &= ~(std::uint64_t{1} << (chunk->place % kWordBits));
        sizeClass.lowest = nullptr;
    }
    Unpoison(block, sizeClass.blockSize);
    return block;
}

void BlockPool::Free(void* block, std::size_t size) {
    if (block == nullptr) return;
    if (size == 0 || size > largest_) {
        ::operator delete(block);
        return;
    }
    Chunk* chunk = Chunk::Of(block);
    if (!chunk->Give(block)) {
        FreedTwice(block);
        return;
    }
    Poison(block, chunk->blockSize);
    if (chunk->freeCount == 1) MarkWithFree(classes_[(size - 1) >> grainShift_], *chunk);
}

}  // namespace tolvan::engine
