#pragma once

// Decoded modules waiting to be dispatched, first in, first out. A ring that only ever
// grows: a stream held at the layer's bound keeps reusing the same slots and allocates
// nothing, where a deque took a block from the allocator every few dozen modules and gave
// one back as many later.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "protocol/IModule.h"

namespace tolvan {

class ModuleQueue {
public:
    using Module = std::unique_ptr<protocol::IModule>;

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }

    void push_back(Module module) {
        if (count_ == slots_.size()) Grow();
        slots_[(head_ + count_) & (slots_.size() - 1)] = std::move(module);
        ++count_;
    }

    // Only on a queue that is not empty.
    Module pop_front() {
        Module module = std::move(slots_[head_]);
        head_ = (head_ + 1) & (slots_.size() - 1);
        --count_;
        return module;
    }

    // Releases every waiting module; the slots stay for the next stream.
    void clear() {
        while (count_ > 0) pop_front();
        head_ = 0;
    }

private:
    // Twice the slots (a power of two, so a position wraps with a mask), the waiting
    // modules moved to the front in their order.
    void Grow() {
        std::vector<Module> grown(slots_.empty() ? kFirstCapacity : 2 * slots_.size());
        for (std::size_t i = 0; i < count_; ++i) grown[i] = std::move(slots_[(head_ + i) & (slots_.size() - 1)]);
        slots_.swap(grown);
        head_ = 0;
    }

    static constexpr std::size_t kFirstCapacity = 64;
    std::vector<Module> slots_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace tolvan
