#include "engine/time/internal/RoutineFramePool.h"

#include <algorithm>
#include <functional>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace tolvan::engine {

namespace {
#if defined(__SANITIZE_ADDRESS__)
// A frame used after it was freed is still caught: its block stays poisoned until reused.
void Poison(void* block, std::size_t size) { ASAN_POISON_MEMORY_REGION(block, size); }
void Unpoison(void* block, std::size_t size) { ASAN_UNPOISON_MEMORY_REGION(block, size); }
#else
void Poison(void*, std::size_t) {}
void Unpoison(void*, std::size_t) {}
#endif
}  // namespace

RoutineFramePool& RoutineFramePool::Get() {
    // Frames of routines held in statics may be freed after every static is gone.
    static RoutineFramePool* pool = new RoutineFramePool();
    return *pool;
}

char* RoutineFramePool::Carve(SizeClass& sizeClass, std::size_t blockSize) {
    if (sizeClass.next == nullptr || sizeClass.next + blockSize > sizeClass.end) {
        // On a cache-line boundary, so a frame of one or two lines never straddles a third.
        char* chunk = static_cast<char*>(::operator new (kChunkBytes, std::align_val_t{kLineBytes}));
        chunks_.push_back(chunk);
        sizeClass.next = chunk;
        sizeClass.end = chunk + kChunkBytes;
    }
    char* block = sizeClass.next;
    sizeClass.next += blockSize;
    return block;
}

void* RoutineFramePool::Allocate(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t slot = (size - 1) / kGrain;
    const std::lock_guard lock(mutex_);
    SizeClass& sizeClass = classes_[slot];
    if (sizeClass.free.empty()) return Carve(sizeClass, (slot + 1) * kGrain);
    std::pop_heap(sizeClass.free.begin(), sizeClass.free.end(), std::greater<>());
    char* block = sizeClass.free.back();
    sizeClass.free.pop_back();
    Unpoison(block, (slot + 1) * kGrain);
    return block;
}

void RoutineFramePool::Free(void* frame, std::size_t size) {
    if (frame == nullptr) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(frame);
        return;
    }
    const std::size_t slot = (size - 1) / kGrain;
    Poison(frame, (slot + 1) * kGrain);
    const std::lock_guard lock(mutex_);
    SizeClass& sizeClass = classes_[slot];
    sizeClass.free.push_back(static_cast<char*>(frame));
    std::push_heap(sizeClass.free.begin(), sizeClass.free.end(), std::greater<>());
}

}  // namespace tolvan::engine
