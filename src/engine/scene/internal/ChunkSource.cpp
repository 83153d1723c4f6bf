#include "engine/scene/internal/ChunkSource.h"

#include <cstdint>
#include <new>

#include "engine/scene/internal/AddressSanitizer.h"
#include "engine/scene/internal/BlockPool.h"

#if defined(__unix__)
#include <sys/mman.h>
#endif

#if TOLVAN_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace tolvan::engine {

namespace {
static_assert(ChunkSource::kSlabBytes % BlockPool::kChunkBytes == 0);

bool OnSlabBoundary(const void* at) { return reinterpret_cast<std::uintptr_t>(at) % ChunkSource::kSlabBytes == 0; }

#if defined(__unix__)
// A slab from the system, or null. Asked for at `hint` first; when that is taken or off a
// boundary, twice the size is mapped and trimmed to the boundary inside it.
char* MapSlab(char* hint) {
    constexpr int kProtection = PROT_READ | PROT_WRITE;
    constexpr int kFlags = MAP_PRIVATE | MAP_ANONYMOUS;
    void* at = mmap(hint, ChunkSource::kSlabBytes, kProtection, kFlags, -1, 0);
    if (at == MAP_FAILED) return nullptr;
    if (!OnSlabBoundary(at)) {
        munmap(at, ChunkSource::kSlabBytes);
        at = mmap(nullptr, 2 * ChunkSource::kSlabBytes, kProtection, kFlags, -1, 0);
        if (at == MAP_FAILED) return nullptr;
        char* wide = static_cast<char*>(at);
        const std::uintptr_t past = reinterpret_cast<std::uintptr_t>(wide) % ChunkSource::kSlabBytes;
        char* slab = past == 0 ? wide : wide + (ChunkSource::kSlabBytes - past);
        if (slab != wide) munmap(wide, static_cast<std::size_t>(slab - wide));
        char* tail = slab + ChunkSource::kSlabBytes;
        const auto tailBytes = static_cast<std::size_t>(wide + 2 * ChunkSource::kSlabBytes - tail);
        if (tailBytes != 0) munmap(tail, tailBytes);
        at = slab;
    }
#if defined(MADV_HUGEPAGE)
    // Only advice: where huge pages are off or used up, the slab is made of small ones.
    madvise(at, ChunkSource::kSlabBytes, MADV_HUGEPAGE);
#endif
#if TOLVAN_ADDRESS_SANITIZER
    // The leak check scans the heap for pointers; objects in a mapped slab hold them too.
    __lsan_register_root_region(at, ChunkSource::kSlabBytes);
#endif
    return static_cast<char*>(at);
}
#else
char* MapSlab(char*) { return nullptr; }
#endif
}  // namespace

ChunkSource& ChunkSource::Get() {
    // Chunks hold objects freed after every static is gone.
    static ChunkSource* source = new ChunkSource();
    return *source;
}

char* ChunkSource::NewSlab() {
    if (char* slab = MapSlab(hint_)) return slab;
    return static_cast<char*>(::operator new(kSlabBytes, std::align_val_t{kSlabBytes}));
}

char* ChunkSource::Take() {
    if (next_ == end_) {
        next_ = NewSlab();
        end_ = next_ + kSlabBytes;
        hint_ = end_;
    }
    char* chunk = next_;
    next_ += BlockPool::kChunkBytes;
    return chunk;
}

}  // namespace tolvan::engine
