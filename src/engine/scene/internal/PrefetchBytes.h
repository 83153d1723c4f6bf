#pragma once

// Asking early for memory a loop will read a few steps on (engine-internal): a walk over a
// farm's objects is otherwise one cold read after another, each waited for.

#include <cstddef>
#include <cstdint>

namespace tolvan::engine {

// Every line of [at, at + bytes). Inlined: a call whose only effect is a prefetch counts as
// having none, and the compiler drops it.
[[gnu::always_inline]] inline void PrefetchBytes(const void* at, std::size_t bytes) {
    constexpr std::uintptr_t kLine = 64;
    const auto from = reinterpret_cast<std::uintptr_t>(at);
    for (std::uintptr_t line = from & ~(kLine - 1); line < from + bytes; line += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace tolvan::engine
