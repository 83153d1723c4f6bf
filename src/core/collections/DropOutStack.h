#pragma once

// A fixed-size stack that forgets its oldest entries: pushing onto a full stack overwrites
// the oldest one. Used to avoid repeating the last few sounds.
//
// Contains looks at every slot, including slots never written (holding T's default value)
// and slots already popped; callers that store numbers first fill it with a value that
// cannot occur (SetAllItemsTo(-1)).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tolvan {

template <class T>
class DropOutStack {
public:
    explicit DropOutStack(std::int32_t capacity) : items(static_cast<std::size_t>(capacity > 0 ? capacity : 0)) {
        if (capacity <= 0) {
            throw std::invalid_argument("capacity");
        }
    }

    void Push(T item) {
        items[static_cast<std::size_t>(top)] = std::move(item);
        top = (top + 1) % Capacity();
        if (elementCounter < Capacity()) {
            ++elementCounter;
        }
    }

    // The newest entry; its slot keeps the value.
    T Pop() {
        if (elementCounter == 0) {
            throw std::logic_error("Stack empty.");
        }
        top = (top + Capacity() - 1) % Capacity();
        --elementCounter;
        return items[static_cast<std::size_t>(top)];
    }

    bool Contains(const T& item) const {
        for (const T& slot : items) {
            if (slot == item) {
                return true;
            }
        }
        return false;
    }

    // Every slot holding `item` becomes empty (the default value).
    void SetToDefault(const T& item) {
        for (T& slot : items) {
            if (slot == item) {
                slot = T{};
            }
        }
    }

    // Every slot becomes `value`; the position and count stay.
    void SetAllItemsTo(const T& value) {
        for (T& slot : items) {
            slot = value;
        }
    }

    std::int32_t Capacity() const { return static_cast<std::int32_t>(items.size()); }
    std::int32_t Count() const { return elementCounter; }

    // All slots in array order, joined with ", ".
    std::string DebugItemList() const { return fmt::format("{}", fmt::join(items, ", ")); }

private:
    std::vector<T> items;
    std::int32_t top = 0;
    std::int32_t elementCounter = 0;
};

}  // namespace tolvan
