#pragma once

// A short list kept in the object that holds it: up to N items live in place, more go to
// the heap. For per-object lists that are nearly always short, where a hundred thousand
// objects would otherwise each own a heap block, to be fetched and freed when they go.
//
// T must be default-constructible and copyable (small records of values).

#include <array>
#include <cstddef>
#include <vector>

namespace tolvan {

template <class T, std::size_t N>
class InlineVector {
public:
    void push_back(const T& item) {
        if (spilled_.empty() && size_ < N) {
            inline_[size_++] = item;
            return;
        }
        if (spilled_.empty()) spilled_.assign(inline_.begin(), inline_.begin() + static_cast<std::ptrdiff_t>(size_));
        spilled_.push_back(item);
        ++size_;
    }

    void clear() {
        spilled_.clear();
        size_ = 0;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t index) const { return data()[index]; }
    T& operator[](std::size_t index) { return data()[index]; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }

private:
    const T* data() const { return spilled_.empty() ? inline_.data() : spilled_.data(); }
    T* data() { return spilled_.empty() ? inline_.data() : spilled_.data(); }

    std::array<T, N> inline_{};
    std::vector<T> spilled_;
    std::size_t size_ = 0;
};

}  // namespace tolvan
