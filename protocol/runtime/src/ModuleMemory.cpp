#include "protocol/ModuleMemory.h"

#include <new>

namespace tolvan::protocol {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif
#else
constexpr bool kRecycle = true;
#endif

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 32;    // blocks up to 512 bytes
constexpr std::size_t kMaxKept = 1024;  // per size, so a burst does not stay held

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so it stays usable while the thread's other objects are
// destroyed (modules in statics are released after the keeper below has gone).
struct Cache {
    FreeBlock* heads[kClasses];
    unsigned counts[kClasses];
    bool closed;
};
thread_local Cache cache{};

void Drain(std::size_t cls) {
    while (FreeBlock* block = cache.heads[cls]) {
        cache.heads[cls] = block->next;
        ::operator delete(block);
    }
    cache.counts[cls] = 0;
}

// Gives the kept blocks back when the thread ends; from then on nothing is kept.
struct Keeper {
    ~Keeper() {
        cache.closed = true;
        for (std::size_t cls = 0; cls < kClasses; ++cls) Drain(cls);
    }
};
thread_local Keeper keeper;

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

}  // namespace

void* ModuleMemory::Allocate(std::size_t size) {
    const std::size_t cls = ClassOf(size);
    if (!kRecycle || cls >= kClasses) return ::operator new(size);
    if (FreeBlock* block = cache.heads[cls]) {
        cache.heads[cls] = block->next;
        --cache.counts[cls];
        return block;
    }
    (void)&keeper;  // the first allocation of a thread sets up its keeper
    return ::operator new((cls + 1) * kGranule);
}

void ModuleMemory::Release(void* block, std::size_t size) noexcept {
    const std::size_t cls = ClassOf(size);
    if (!kRecycle || cls >= kClasses || cache.closed || cache.counts[cls] >= kMaxKept) {
        ::operator delete(block);
        return;
    }
    (void)&keeper;  // a thread that only releases gives its blocks back at its end too
    auto* free = static_cast<FreeBlock*>(block);
    free->next = cache.heads[cls];
    cache.heads[cls] = free;
    ++cache.counts[cls];
}

}  // namespace tolvan::protocol
