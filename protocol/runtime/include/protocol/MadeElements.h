#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>

namespace tolvan::protocol::detail {

// The elements a function makes from their index, as a range for a list's assign: the
// list takes its size once from the range, allocates exactly that much when its storage
// is too small, and builds each element in place from what make returns. Reading a list
// by resize() first built every element empty, and grew an empty list through its
// general path, before the read overwrote each one.
template <class Make>
class MadeElements {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::remove_cvref_t<std::invoke_result_t<const Make&, std::size_t>>;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = value_type;

    MadeElements() noexcept = default;
    MadeElements(const Make& make, std::size_t index) noexcept : make_(&make), index_(index) {}

    value_type operator*() const { return (*make_)(index_); }
    value_type operator[](difference_type d) const { return (*make_)(index_ + static_cast<std::size_t>(d)); }

    MadeElements& operator++() noexcept {
        ++index_;
        return *this;
    }
    MadeElements operator++(int) noexcept {
        MadeElements before = *this;
        ++index_;
        return before;
    }
    MadeElements& operator--() noexcept {
        --index_;
        return *this;
    }
    MadeElements operator--(int) noexcept {
        MadeElements before = *this;
        --index_;
        return before;
    }
    MadeElements& operator+=(difference_type d) noexcept {
        index_ += static_cast<std::size_t>(d);
        return *this;
    }
    MadeElements& operator-=(difference_type d) noexcept {
        index_ -= static_cast<std::size_t>(d);
        return *this;
    }
    friend MadeElements operator+(MadeElements it, difference_type d) noexcept { return it += d; }
    friend MadeElements operator+(difference_type d, MadeElements it) noexcept { return it += d; }
    friend MadeElements operator-(MadeElements it, difference_type d) noexcept { return it -= d; }
    friend difference_type operator-(const MadeElements& a, const MadeElements& b) noexcept {
        return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
    }
    friend bool operator==(const MadeElements& a, const MadeElements& b) noexcept { return a.index_ == b.index_; }
    friend auto operator<=>(const MadeElements& a, const MadeElements& b) noexcept { return a.index_ <=> b.index_; }

private:
    const Make* make_ = nullptr;
    std::size_t index_ = 0;
};

// Replaces the elements of list with the n that make(0) ... make(n - 1) give.
template <class List, class Make>
void assignMade(List& list, std::size_t n, const Make& make) {
    list.assign(MadeElements<Make>(make, 0), MadeElements<Make>(make, n));
}

}  // namespace tolvan::protocol::detail
