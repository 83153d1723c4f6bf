#pragma once

// Storage for routine frames (engine-internal). The frame loop resumes routines in start
// order, so frames are handed out front to back: a routine started after another gets a
// later address in its size class even after many frames were freed in another order, and
// a frame walks its routines through memory the way the cache likes.

#include <cstddef>
#include <mutex>
#include <vector>

namespace tolvan::engine {

class RoutineFramePool {
public:
    static RoutineFramePool& Get();

    void* Allocate(std::size_t size);
    void Free(void* frame, std::size_t size);

private:
    static constexpr std::size_t kGrain = 32;
    static constexpr std::size_t kLargest = 1024;
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    static constexpr std::size_t kLineBytes = 64;

    struct SizeClass {
        // Lowest address on top.
        std::vector<char*> free;
        char* next = nullptr;
        char* end = nullptr;
    };

    char* Carve(SizeClass& sizeClass, std::size_t blockSize);

    std::mutex mutex_;
    SizeClass classes_[kLargest / kGrain];
    std::vector<char*> chunks_;
};

}  // namespace tolvan::engine
