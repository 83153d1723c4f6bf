#pragma once

// Decoded modules waiting to be dispatched, first in, first out. A ring that only ever
// grows: a stream held at the layer's bound keeps reusing the same slots and allocates
// nothing, where a deque took a block from the allocator every few dozen modules and gave
// one back as many later. The slots hold plain pointers the queue owns, so a push or a pop
// is a store and a load, with no empty owner to check or reset on either side.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "protocol/IModule.h"

namespace tolvan {

class ModuleQueue {
public:
    using Module = std::unique_ptr<protocol::IModule>;

    ModuleQueue() = default;
    ModuleQueue(const ModuleQueue&) = delete;
    ModuleQueue& operator=(const ModuleQueue&) = delete;
    ~ModuleQueue() { clear(); }

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }

    void push_back(Module&& module) {
        // Growing is the rare way; as a call of its own it leaves the usual one a store.
        if (count_ == capacity_) [[unlikely]] return GrowAndPush(std::move(module));
        slots_[(head_ + count_) & mask_] = module.release();
        ++count_;
    }

    // Only on a queue that is not empty.
    Module pop_front() {
        protocol::IModule* module = slots_[head_];
        head_ = (head_ + 1) & mask_;
        --count_;
        return Module(module);
    }

    // Releases every waiting module; the slots stay for the next stream.
    void clear() {
        while (count_ > 0) pop_front();
        head_ = 0;
    }

private:
    // Twice the slots (a power of two, so a position wraps with a mask), the waiting
    // modules moved to the front in their order; then the push.
    [[gnu::noinline]] void GrowAndPush(Module&& module) {
        std::vector<protocol::IModule*> grown(capacity_ == 0 ? kFirstCapacity : 2 * capacity_);
        for (std::size_t i = 0; i < count_; ++i) grown[i] = slots_[(head_ + i) & mask_];
        slots_.swap(grown);
        capacity_ = slots_.size();
        mask_ = capacity_ - 1;
        head_ = 0;
        slots_[count_++] = module.release();
    }

    static constexpr std::size_t kFirstCapacity = 64;
    std::vector<protocol::IModule*> slots_;
    std::size_t capacity_ = 0;
    std::size_t mask_ = 0;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace tolvan
