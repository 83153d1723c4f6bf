#include "protocol/ModuleMemory.h"

#include <new>

namespace tolvan::protocol {

// Gives the kept blocks back when the thread ends; from then on nothing is kept.
struct ModuleMemoryKeeper {
    ModuleMemoryKeeper() noexcept {
        if (ModuleMemory::cache.state != ModuleMemory::State::Unset) return;
        ModuleMemory::cache.state = ModuleMemory::State::Open;
        for (unsigned& room : ModuleMemory::cache.room) room = ModuleMemory::kMaxKept;
    }
    ~ModuleMemoryKeeper() {
        ModuleMemory::cache.state = ModuleMemory::State::Closed;
        for (std::size_t cls = 0; cls < ModuleMemory::kClasses; ++cls) ModuleMemory::Drain(cls);
    }
};

namespace {
thread_local ModuleMemoryKeeper keeper;
}  // namespace

void ModuleMemory::Drain(std::size_t cls) noexcept {
    while (FreeBlock* block = cache.heads[cls]) {
        cache.heads[cls] = block->next;
        ::operator delete(block);
    }
    cache.room[cls] = 0;  // Closed: nothing more is kept
}

void* ModuleMemory::AllocateNew(std::size_t size) {
    const std::size_t cls = classOf(size);
    if (!kRecycle || cls >= kClasses) return ::operator new(size);
    (void)&keeper;  // the first allocation of a thread sets up its keeper
    return ::operator new((cls + 1) * kGranule);
}

void ModuleMemory::ReleaseSlow(void* block, std::size_t size) noexcept {
    const std::size_t cls = classOf(size);
    if (kRecycle && cls < kClasses && cache.state == State::Unset) {
        (void)&keeper;  // a thread that only releases gives its blocks back at its end too
        if (cache.state == State::Open) {
            Release(block, size);
            return;
        }
    }
    ::operator delete(block);
}

}  // namespace tolvan::protocol
