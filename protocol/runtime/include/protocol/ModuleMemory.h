#pragma once

#include <cstddef>

namespace tolvan::protocol {

// Where modules live. A client receives and drops thousands of small modules a second,
// and the allocator's round trip was the larger part of decoding one; so each thread
// keeps the blocks of the modules it released, by size, for the next ones of that size.
// Nothing about a module shows where its memory came from. Under AddressSanitizer every
// block goes straight back, so a use after release is still reported.
//
// Taking and keeping a block are inline, as they run for every module decoded; the
// rest (the first block of a size, a thread's first release, its end) is out of line.
class ModuleMemory {
public:
    ModuleMemory() = delete;

    static void* Allocate(std::size_t size) {
        const std::size_t cls = classOf(size);
        if (kRecycle && cls < kClasses) {
            if (FreeBlock* block = cache.heads[cls]) {
                cache.heads[cls] = block->next;
                ++cache.room[cls];
                return block;
            }
        }
        return AllocateNew(size);
    }

    static void Release(void* block, std::size_t size) noexcept {
        const std::size_t cls = classOf(size);
        if (kRecycle && cls < kClasses && cache.room[cls] != 0) {
            auto* free = static_cast<FreeBlock*>(block);
            free->next = cache.heads[cls];
            cache.heads[cls] = free;
            --cache.room[cls];
            return;
        }
        ReleaseSlow(block, size);
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kRecycle = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool kRecycle = false;
#else
    static constexpr bool kRecycle = true;
#endif
#else
    static constexpr bool kRecycle = true;
#endif

    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kClasses = 32;  // blocks up to 512 bytes
    static constexpr unsigned kMaxKept = 1024;   // per size, so a burst does not stay held

    struct FreeBlock {
        FreeBlock* next;
    };
    // A thread keeps blocks only once its end is known to give them back (Open), and
    // none after that (Closed).
    enum class State : unsigned char { Unset, Open, Closed };
    // Trivially destructible, so it stays usable while the thread's other objects are
    // destroyed (modules in statics are released after the thread's keeper has gone).
    // room is how many more blocks of a size the thread may keep: none until the thread is
    // Open and none once it is Closed, so a release asks one question, not two.
    struct Cache {
        FreeBlock* heads[kClasses];
        unsigned room[kClasses];
        State state;
    };
    static inline thread_local Cache cache{};

    static constexpr std::size_t classOf(std::size_t size) noexcept { return (size + kGranule - 1) / kGranule - 1; }

    static void* AllocateNew(std::size_t size);
    static void ReleaseSlow(void* block, std::size_t size) noexcept;
    static void Drain(std::size_t cls) noexcept;
    friend struct ModuleMemoryKeeper;
};

}  // namespace tolvan::protocol
