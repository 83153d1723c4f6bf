#pragma once

// Draws every element once per cycle, in random order (the engine's shared generator).
// Adding an element starts a new cycle. The last draw of a cycle is always the element
// that ended up at index 0.

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/math/Random.h"

namespace tolvan {

template <class T>
class ShuffleBag {
public:
    ShuffleBag() = default;

    std::int32_t Count() const { return static_cast<std::int32_t>(data.size()); }

    void Add(T value) {
        data.push_back(std::move(value));
        cursor = Count() - 1;
    }

    void Add(const T& value, std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i) {
            Add(value);
        }
    }

    // Drawing from an empty bag is a programming error.
    T Next() {
        if (data.empty()) {
            throw std::logic_error("ShuffleBag is empty");
        }
        if (cursor < 1) {
            cursor = Count() - 1;
            return data[0];
        }
        const std::int32_t index = engine::Random::Range(0, cursor + 1);
        T drawn = data[static_cast<std::size_t>(index)];
        std::swap(data[static_cast<std::size_t>(index)], data[static_cast<std::size_t>(cursor)]);
        --cursor;
        return drawn;
    }

    void Reset() {
        data.clear();
        cursor = -1;
    }

private:
    std::vector<T> data;
    std::int32_t cursor = -1;
};

}  // namespace tolvan
