#include "engine/scene/internal/BlockPool.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <new>
#include <stdexcept>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace tolvan::engine {

namespace {
#if defined(__SANITIZE_ADDRESS__)
// A block used after it was freed is still caught: it stays poisoned until reused.
void Poison(void* block, std::size_t size) { ASAN_POISON_MEMORY_REGION(block, size); }
void Unpoison(void* block, std::size_t size) { ASAN_UNPOISON_MEMORY_REGION(block, size); }
#else
void Poison(void*, std::size_t) {}
void Unpoison(void*, std::size_t) {}
#endif

std::uintptr_t AddressOf(const char* block) { return reinterpret_cast<std::uintptr_t>(block); }

// Ascending by address. A teardown's worth is a few hundred thousand blocks whose addresses
// differ only between the grain's bits and the span of their chunks: a few counting passes
// over those bits cost less than comparing them.
void SortAddresses(std::vector<char*>& items) {
    constexpr std::size_t kCompareBelow = 256;
    if (items.size() < kCompareBelow) {
        std::sort(items.begin(), items.end(), std::less<>());
        return;
    }
    std::uintptr_t low = AddressOf(items.front());
    std::uintptr_t high = low;
    for (const char* block : items) {
        low = std::min(low, AddressOf(block));
        high = std::max(high, AddressOf(block));
    }
    std::uintptr_t differing = 0;
    for (const char* block : items) differing |= AddressOf(block) - low;
    if (differing == 0) return;
    constexpr unsigned kDigitBits = 11;
    constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
    const auto lowest = static_cast<unsigned>(std::countr_zero(differing));
    const auto highest = static_cast<unsigned>(std::bit_width(high - low));
    std::vector<char*> scratch(items.size());
    std::vector<char*>* from = &items;
    std::vector<char*>* to = &scratch;
    std::array<std::size_t, kBuckets> place{};
    for (unsigned shift = lowest; shift < highest; shift += kDigitBits) {
        place.fill(0);
        auto digit = [&](const char* block) { return ((AddressOf(block) - low) >> shift) & (kBuckets - 1); };
        for (const char* block : *from) ++place[digit(block)];
        std::size_t next = 0;
        for (std::size_t& slot : place) next += std::exchange(slot, next);
        for (char* block : *from) (*to)[place[digit(block)]++] = block;
        std::swap(from, to);
    }
    // The free list keeps its own buffer, which can hold every block carved.
    if (from != &items) std::copy(from->begin(), from->end(), items.begin());
}
}  // namespace

BlockPool::BlockPool(std::size_t grain, std::size_t largest)
    : grain_(grain),
      grainShift_(static_cast<unsigned>(std::countr_zero(grain))),
      largest_(largest),
      classes_(largest / grain) {
    if (!std::has_single_bit(grain) || grain < 16)
        throw std::invalid_argument("BlockPool: grain is not a power of two");
}

char* BlockPool::Carve(SizeClass& sizeClass, std::size_t blockSize) {
    if (sizeClass.next == nullptr || sizeClass.next + blockSize > sizeClass.end) {
        // On a cache-line boundary, so a block of one or two lines never straddles a third.
        const std::size_t bytes = std::max(kChunkBytes, blockSize);
        char* chunk = static_cast<char*>(::operator new (bytes, std::align_val_t{kLineBytes}));
        sizeClass.next = chunk;
        sizeClass.end = chunk + bytes;
        Poison(chunk, bytes);
        sizeClass.carved += bytes / blockSize;
        if (sizeClass.free.capacity() < sizeClass.carved)
            sizeClass.free.reserve(std::max(sizeClass.carved, 2 * sizeClass.free.capacity()));
    }
    char* block = sizeClass.next;
    sizeClass.next += blockSize;
    Unpoison(block, blockSize);
    return block;
}

void BlockPool::Order(SizeClass& sizeClass) {
    auto& free = sizeClass.free;
    const std::size_t heapBegin = sizeClass.runEnd;
    const std::size_t appended = free.size() - heapBegin - sizeClass.ordered;
    if (appended == 0) return;
    // A few blocks freed since the last allocation join the heap one by one; a teardown's
    // worth is sorted once, with what the heap and the run held, so the spawn after it pops
    // no heap.
    if (appended * 8 < sizeClass.ordered + (sizeClass.runEnd - sizeClass.runBegin)) {
        const auto heap = free.begin() + static_cast<std::ptrdiff_t>(heapBegin);
        for (std::size_t end = sizeClass.ordered + 1; heapBegin + end <= free.size(); ++end)
            std::push_heap(heap, heap + static_cast<std::ptrdiff_t>(end), std::greater<>());
        sizeClass.ordered = free.size() - heapBegin;
        return;
    }
    SortIntoRun(sizeClass);
}

void BlockPool::DropSpent(SizeClass& sizeClass) {
    if (sizeClass.runBegin == 0) return;
    auto& free = sizeClass.free;
    // The heap keeps its shape: it moves whole, with the run.
    free.erase(free.begin(), free.begin() + static_cast<std::ptrdiff_t>(sizeClass.runBegin));
    sizeClass.runEnd -= sizeClass.runBegin;
    sizeClass.runBegin = 0;
}

void BlockPool::SortIntoRun(SizeClass& sizeClass) {
    DropSpent(sizeClass);
    SortAddresses(sizeClass.free);
    sizeClass.runEnd = sizeClass.free.size();
    sizeClass.ordered = 0;
}

void* BlockPool::Allocate(std::size_t size) {
    if (size == 0 || size > largest_) return ::operator new(size);
    const std::size_t slot = (size - 1) >> grainShift_;
    const std::size_t blockSize = (slot + 1) * grain_;
    SizeClass& sizeClass = classes_[slot];
    auto& free = sizeClass.free;
    if (free.size() == sizeClass.runBegin) {
        // Nothing free but spent entries: the list starts over at its front.
        free.clear();
        sizeClass.runBegin = sizeClass.runEnd = sizeClass.ordered = 0;
        return Carve(sizeClass, blockSize);
    }
    Order(sizeClass);
    const std::size_t heapBegin = sizeClass.runEnd;
    const bool runLeft = sizeClass.runBegin < sizeClass.runEnd;
    const bool heapLeft = sizeClass.ordered > 0;
    char* block = nullptr;
    // The lowest of the run's next and the heap's top.
    if (runLeft && (!heapLeft || std::less<>()(free[sizeClass.runBegin], free[heapBegin]))) {
        block = free[sizeClass.runBegin++];
        // The run is spent: the heap moves to the front, where the next run will start.
        if (sizeClass.runBegin == sizeClass.runEnd) DropSpent(sizeClass);
    } else {
        const auto heap = free.begin() + static_cast<std::ptrdiff_t>(heapBegin);
        std::pop_heap(heap, free.end(), std::greater<>());
        block = free.back();
        free.pop_back();
        sizeClass.ordered = free.size() - heapBegin;
    }
    Unpoison(block, blockSize);
    return block;
}

void BlockPool::Free(void* block, std::size_t size) {
    if (block == nullptr) return;
    if (size == 0 || size > largest_) {
        ::operator delete(block);
        return;
    }
    const std::size_t slot = (size - 1) >> grainShift_;
    Poison(block, (slot + 1) * grain_);
    SizeClass& sizeClass = classes_[slot];
    // The spent entries make room before the list would grow past what was carved.
    if (sizeClass.free.size() == sizeClass.free.capacity()) DropSpent(sizeClass);
    sizeClass.free.push_back(static_cast<char*>(block));
}

}  // namespace tolvan::engine
