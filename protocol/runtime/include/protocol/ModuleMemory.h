#pragma once

#include <cstddef>

namespace tolvan::protocol {

// Where modules live. A client receives and drops thousands of small modules a second,
// and the allocator's round trip was the larger part of decoding one; so each thread
// keeps the blocks of the modules it released, by size, for the next ones of that size.
// Nothing about a module shows where its memory came from. Under AddressSanitizer every
// block goes straight back, so a use after release is still reported.
class ModuleMemory {
public:
    ModuleMemory() = delete;

    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;
};

}  // namespace tolvan::protocol
